#include "controls/FlatHintWindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QScreen>

#include "controls/FlatStyle.h"

namespace {

constexpr int ArrowHeight = 7;
constexpr int ArrowLeft = 8; // of the arrow's tip, from the window's left edge
constexpr int ArrowHalfWidth = 6;
constexpr int PaddingX = 6;
constexpr int PaddingY = 3;
constexpr int MaxTextWidth = 300;

QPolygon arrowPolygon() {
    return QPolygon({QPoint(ArrowLeft, 0), QPoint(ArrowLeft + ArrowHalfWidth + 1, ArrowHeight + 1),
                     QPoint(ArrowLeft - ArrowHalfWidth, ArrowHeight + 1)});
}

} // namespace

FlatHintWindow::FlatHintWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FlatHintWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(FlatStyle::programFont());
}

QRect FlatHintWindow::bodyRect() const {
    return QRect(0, ArrowHeight, width(), height() - ArrowHeight);
}

void FlatHintWindow::showHint(const QString& text, const QPoint& mousePosition) {
    m_text = text;
    const QRect textRect =
        fontMetrics().boundingRect(QRect(0, 0, MaxTextWidth, 1000), Qt::TextWordWrap, text);
    resize(textRect.width() + 2 * PaddingX + 1, textRect.height() + 2 * PaddingY + ArrowHeight + 1);
    setMask(QRegion(bodyRect()) + QRegion(arrowPolygon()));

    QPoint topLeft = mousePosition + QPoint(-ArrowLeft, 18);
    if (const QScreen* screen = QGuiApplication::screenAt(mousePosition)) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(qBound(area.left(), topLeft.x(), area.right() - width()));
        topLeft.setY(qMin(topLeft.y(), area.bottom() - height()));
    }
    move(topLeft);
    show();
    update();
}

void FlatHintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(FlatStyle::TitleBlue);
    painter.setBrush(FlatStyle::SkyBlue);
    painter.drawRect(bodyRect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(arrowPolygon());
    painter.setPen(FlatStyle::TitleBlue);
    painter.drawLine(ArrowLeft, 0, ArrowLeft - ArrowHalfWidth, ArrowHeight);
    painter.drawLine(ArrowLeft, 0, ArrowLeft + ArrowHalfWidth, ArrowHeight);
    painter.setPen(FlatStyle::TextBlue);
    painter.drawText(bodyRect().adjusted(PaddingX, PaddingY, -PaddingX, -PaddingY), Qt::TextWordWrap, m_text);
}
