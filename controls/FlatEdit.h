#pragma once

#include <QLineEdit>

#include "controls/FlatStyle.h"

// A single-line edit with a thin sky-blue border, white face and blue text.
class FlatEdit : public QLineEdit {
public:
    FlatEdit(const QString& name, QWidget* parent, const QColor& textColor = FlatStyle::TextBlue);
};
