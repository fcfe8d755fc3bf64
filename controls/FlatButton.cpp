#include "controls/FlatButton.h"

#include "controls/FlatStyle.h"

FlatButtonColors FlatButtonColors::standard() {
    return {FlatStyle::TitleBlue, FlatStyle::SkyBlue, FlatStyle::TitleBlue, FlatStyle::TextBlue};
}

FlatButton::FlatButton(const QString& name, const QString& caption, QWidget* parent,
                       const FlatButtonColors& colors)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setFlat(true);
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false); // Enter in a window's edit box presses no button
    // A pressed face as dark as the border shows the caption in white; a light one keeps it.
    const QColor pressedCaption = colors.pressed.lightness() < 128 ? FlatStyle::White : colors.caption;
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; background: %2; color: %3; }"
                                 "QPushButton:hover, QPushButton:focus { background: %4; }"
                                 "QPushButton:pressed { background: %5; color: %6; }")
                      .arg(FlatStyle::cssColor(colors.border), FlatStyle::cssColor(colors.face),
                           FlatStyle::cssColor(colors.caption), FlatStyle::cssColor(colors.focused),
                           FlatStyle::cssColor(colors.pressed), FlatStyle::cssColor(pressedCaption)));
}
