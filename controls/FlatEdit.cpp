#include "controls/FlatEdit.h"

FlatEdit::FlatEdit(const QString& name, QWidget* parent, const QColor& textColor) : QLineEdit(parent) {
    setObjectName(name);
    setStyleSheet(FlatStyle::editStyleSheet(QStringLiteral("QLineEdit"), textColor));
}
