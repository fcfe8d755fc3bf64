#include "controls/FlatEdit.h"

#include "controls/FlatStyle.h"

FlatEdit::FlatEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; color: %3;"
                                 " padding: 0px 1px; selection-background-color: %4; }")
                      .arg(FlatStyle::cssColor(FlatStyle::SkyBlue), FlatStyle::cssColor(FlatStyle::White),
                           FlatStyle::cssColor(FlatStyle::TextBlue),
                           FlatStyle::cssColor(FlatStyle::TitleBlue)));
}
