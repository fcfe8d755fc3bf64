/*
 * Paints the whole bar by hand, border, trough and filled part, so that the platform's style has
 * no say in its look.
 */
#include "controls/FlatProgressBar.h"

#include <QPainter>

#include "controls/FlatStyle.h"

FlatProgressBar::FlatProgressBar(const QString& name, const QColor& borderColor, QWidget* parent)
    : QProgressBar(parent), m_borderColor(borderColor) {
    setObjectName(name);
    setTextVisible(false);
}

void FlatProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_borderColor);
    painter.setBrush(FlatStyle::White);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect trough = rect().adjusted(1, 1, -1, -1);
    // Counted in 64 bits, since the distance between two int limits can overflow an int.
    const qint64 span = qint64(maximum()) - minimum();
    // An empty range would divide by zero below; it leaves the trough empty.
    if (span <= 0 || value() <= minimum())
        return;
    // A trough 200 wide at value 25 of 0 to 50 fills 200 * 25 / 50 = 100 pixels.
    const int filled = int(trough.width() * (qint64(value()) - minimum()) / span);
    painter.fillRect(QRect(trough.topLeft(), QSize(filled, trough.height())), FlatStyle::TextBlue);
}
