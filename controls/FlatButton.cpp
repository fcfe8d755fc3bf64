#include "controls/FlatButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "controls/FlatStyle.h"

FlatButtonColors FlatButtonColors::standard() {
    return {FlatStyle::TitleBlue, FlatStyle::SkyBlue, FlatStyle::TitleBlue, FlatStyle::TextBlue};
}

FlatButtonColors FlatButtonColors::secondaryWindow() {
    return {FlatStyle::TextBlue, FlatStyle::FocusBlue, FlatStyle::PaleBlue, FlatStyle::TitleBlue};
}

FlatButton::FlatButton(const QString& name, const QString& caption, QWidget* parent,
                       const FlatButtonColors& colors)
    : QPushButton(caption, parent), m_colors(colors) {
    setObjectName(name);
    setFlat(true);
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false); // Enter in a window's edit box presses no button
    setAttribute(Qt::WA_Hover);
}

// The face at rest, under the mouse or with the focus, or pressed; a pressed face as dark as the border
// shows the caption in white.
void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor face = m_colors.face;
    QColor caption = m_colors.caption;
    if (isDown()) {
        face = m_colors.pressed;
        if (face.lightness() < 128)
            caption = FlatStyle::White;
    } else if (underMouse() || hasFocus()) {
        face = m_colors.focused;
    }
    FlatStyle::paintFlatButton(
        painter, rect(), face, m_colors.border,
        isEnabled() ? caption : palette().color(QPalette::Disabled, QPalette::ButtonText), text());
    if (m_boxEdgeRow >= 0 && m_boxEdgeRow < height())
        painter.fillRect(0, m_boxEdgeRow, width(), 1, m_boxEdgeColor);
}

// Escape always reaches the window, which it closes: a button held down (the button of the page a
// window shows) would otherwise take it to let itself up.
void FlatButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FlatButton::setBoxEdgeRow(int row, const QColor& color) {
    m_boxEdgeRow = row;
    m_boxEdgeColor = color;
    update();
}
