#include "controls/FlatButton.h"

#include "controls/FlatStyle.h"

FlatButton::FlatButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setFlat(true);
    setFocusPolicy(Qt::TabFocus);
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; background: %2; color: %3; }"
                                 "QPushButton:hover { background: %4; }"
                                 "QPushButton:pressed { background: %1; color: %2; }")
                      .arg(FlatStyle::cssColor(FlatStyle::TitleBlue), FlatStyle::cssColor(FlatStyle::White),
                           FlatStyle::cssColor(FlatStyle::TextBlue),
                           FlatStyle::cssColor(FlatStyle::SkyBlue)));
}
