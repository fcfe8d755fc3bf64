#include "controls/FlatEdit.h"

#include <QPainter>

FlatEdit::FlatEdit(const QString& name, QWidget* parent, const QColor& textColor) : QLineEdit(parent) {
    setObjectName(name);
    setFrame(false);
    setTextMargins(1, 1, 1, 1); // inside the border
    FlatStyle::applyEditColors(this, textColor);
}

void FlatEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(FlatStyle::SkyBlue);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
