#pragma once

#include <QRect>
#include <QString>

class FlatMemo;
class FlatSpeedButton;
class QWidget;

// A picture button beside a multi-line field that scrolls the field by one line, up or down, when
// the left mouse button presses it; the field's caret, its selection and the focus stay where they are.
FlatSpeedButton* makeLineScrollButton(const QString& name, const QString& spokenName, const QString& glyph,
                                      QWidget* parent, const QRect& place, FlatMemo* field, bool up);
