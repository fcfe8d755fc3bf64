#pragma once

#include "controls/FlatEdit.h"

// A single-line edit that takes only what its input mask allows, in the flat edits' style.
class FlatMaskEdit : public FlatEdit {
public:
    FlatMaskEdit(const QString& name, const QString& inputMask, QWidget* parent,
                 const QColor& textColor = FlatStyle::TitleBlue);

    // The text as the field keeps it: the mask's literals in their places and a blank for every
    // place not filled in ("  -  " for an empty day-and-month field).
    QString maskedText() const;
};
