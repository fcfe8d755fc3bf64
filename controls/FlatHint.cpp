#include "controls/FlatHint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include "controls/FlatStyle.h"

FlatHint::FlatHint(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("FlatHint1"));
    QPalette colors = QToolTip::palette();
    colors.setColor(QPalette::ToolTipBase, FlatStyle::SkyBlue);
    colors.setColor(QPalette::ToolTipText, FlatStyle::TextBlue);
    colors.setColor(QPalette::Window, FlatStyle::SkyBlue);
    colors.setColor(QPalette::WindowText, FlatStyle::TextBlue);
    QToolTip::setPalette(colors);
    QToolTip::setFont(FlatStyle::programFont());
    qApp->installEventFilter(this);
}

bool FlatHint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!m_shown) {
        QToolTip::hideText();
        return true;
    }
    if (widget->toolTip().isEmpty())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), m_hidePause);
    return true;
}
