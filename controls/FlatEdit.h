#pragma once

#include <QLineEdit>

#include "controls/FlatStyle.h"

// A single-line edit with a thin sky-blue border, white face and blue text. Drawn from its palette,
// without a style sheet, so that a window of many edits stays cheap to create.
class FlatEdit : public QLineEdit {
public:
    FlatEdit(const QString& name, QWidget* parent, const QColor& textColor = FlatStyle::TextBlue);

protected:
    void paintEvent(QPaintEvent* event) override;
};
