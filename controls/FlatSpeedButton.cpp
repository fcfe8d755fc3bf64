#include "controls/FlatSpeedButton.h"

#include <QPainter>
#include <QStyle>

#include "controls/FlatStyle.h"

FlatSpeedButton::FlatSpeedButton(const QString& name, QWidget* parent) : QToolButton(parent) {
    setObjectName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

FlatSpeedButton::FlatSpeedButton(const QString& name, const QString& caption, QWidget* parent,
                                 const FlatButtonColors& colors)
    : QToolButton(parent), m_colors(colors) {
    setObjectName(name);
    setText(caption);
    setAutoRaise(true);           // repainted as the mouse comes and goes
    setFocusPolicy(Qt::TabFocus); // a window's command: reached by Tab, pressed by Space
}

// A button with colours: a white face, the focused face under the mouse, the pressed face while
// pressed. Without: its glyph alone, centred, or its caption where it has no glyph.
void FlatSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_colors) {
        const QColor face = isDown()                     ? m_colors->pressed
                            : underMouse() || hasFocus() ? m_colors->focused
                                                         : FlatStyle::White;
        FlatStyle::paintFlatButton(painter, rect(), face, m_colors->border,
                                   isEnabled() ? m_colors->caption
                                               : palette().color(QPalette::Disabled, QPalette::ButtonText),
                                   text());
        return;
    }
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    if (!icon().isNull()) {
        const QSize glyph = icon().actualSize(iconSize().boundedTo(size()), mode);
        icon().paint(&painter, QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, glyph, rect()),
                     Qt::AlignCenter, mode);
    } else if (!text().isEmpty()) {
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
}
