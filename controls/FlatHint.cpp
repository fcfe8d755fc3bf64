#include "controls/FlatHint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWidget>

#include "controls/FlatHintWindow.h"

FlatHint::FlatHint(QObject* parent) : QObject(parent), m_window(std::make_unique<FlatHintWindow>()) {
    setObjectName(QStringLiteral("FlatHint1"));
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(2500);
    connect(&m_hideTimer, &QTimer::timeout, this, &FlatHint::hideHint);
    qApp->installEventFilter(this);
}

FlatHint::~FlatHint() {
    qApp->removeEventFilter(this);
}

void FlatHint::setHintsShown(bool shown) {
    m_shown = shown;
    if (!shown)
        hideHint();
}

const FlatHintWindow* FlatHint::visibleHint() const {
    return m_window->isVisible() ? m_window.get() : nullptr;
}

void FlatHint::hideHint() {
    m_hideTimer.stop();
    m_window->hide();
    m_hintOwner = nullptr;
}

bool FlatHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->toolTip().isEmpty())
            return false; // Qt passes the event on to the parent, which may have a hint
        if (m_shown) {
            m_hintOwner = widget;
            m_window->showHint(widget->toolTip(), static_cast<QHelpEvent*>(event)->globalPos());
            m_hideTimer.start();
        }
        return true;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        if (watched == m_hintOwner)
            hideHint();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        if (m_window->isVisible())
            hideHint();
        break;
    default:
        break;
    }
    return false;
}
