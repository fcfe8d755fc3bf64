/*
 * Keeps the style's drawing and sizes of a radio button and, once a valid border colour is set,
 * paints a flat circle over the style's own. The palette set in the constructor supplies the
 * colours of that circle, so a later palette change alters it too.
 */
#include "controls/FlatRadioButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/FlatStyle.h"

FlatRadioButton::FlatRadioButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    setAutoExclusive(false);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, FlatStyle::White);
    colors.setColor(QPalette::Window, FlatStyle::White);
    setPalette(colors);
}

void FlatRadioButton::setBorderColor(const QColor& color) {
    m_border = color;
    update();
}

// Replaces the base class's toggling, which would let a second click clear a button that is not
// exclusive.
void FlatRadioButton::nextCheckState() {
    setChecked(true);
}

void FlatRadioButton::paintEvent(QPaintEvent* event) {
    if (!m_border.isValid()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_RadioButton, option);

    // The flat circle over the style's own, in the same square.
    const QRect mark = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // Wipes out the style's circle, which would otherwise show around the smaller flat one.
    painter.fillRect(mark, palette().color(QPalette::Window));
    const int side = qMin(mark.width(), mark.height()) - 1;
    // Whole pixels, so that the ring's sides are sharp.
    const QRectF ring(mark.x() + (mark.width() - side) / 2, mark.y() + (mark.height() - side) / 2, side,
                      side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(palette().color(QPalette::Base));
    // A one-pixel pen is centred on its path, so half a pixel inwards puts the ring on whole
    // pixels.
    painter.drawEllipse(ring.adjusted(0.5, 0.5, -0.5, -0.5));
    if (isChecked()) {
        // In a square of 13 pixels the side is 12 and the inset 3.6, which leaves a dot 4.8 pixels
        // wide.
        const qreal inset = side * 0.3;
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::WindowText));
        painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
}
