#include "controls/FlatSpeedButton.h"

#include "controls/FlatStyle.h"

FlatSpeedButton::FlatSpeedButton(const QString& name, QWidget* parent) : QToolButton(parent) {
    setObjectName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
}

FlatSpeedButton::FlatSpeedButton(const QString& name, const QString& caption, QWidget* parent,
                                 const FlatButtonColors& colors)
    : QToolButton(parent) {
    setObjectName(name);
    setText(caption);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QToolButton { border: 1px solid %1; background: %2; color: %3; }"
                                 "QToolButton:hover { background: %4; }"
                                 "QToolButton:pressed { background: %5; }")
                      .arg(FlatStyle::cssColor(colors.border), FlatStyle::cssColor(FlatStyle::White),
                           FlatStyle::cssColor(colors.caption), FlatStyle::cssColor(colors.focused),
                           FlatStyle::cssColor(colors.pressed)));
}
