#include "controls/FlatEdit.h"

#include "controls/FlatStyle.h"

FlatEdit::FlatEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setStyleSheet(FlatStyle::editStyleSheet(QStringLiteral("QLineEdit")));
}
