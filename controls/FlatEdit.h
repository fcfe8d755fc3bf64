#pragma once

#include <QLineEdit>

// A single-line edit with a thin sky-blue border, white face and blue text.
class FlatEdit : public QLineEdit {
public:
    FlatEdit(const QString& name, QWidget* parent);
};
