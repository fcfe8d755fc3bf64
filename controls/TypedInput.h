#pragma once

#include <functional>

#include <QString>

class QInputMethodEvent;
class QKeyEvent;

namespace TypedText {
struct Insertion;
}

// What the flat edit and the flat memo share in taking text from the keyboard and input methods.
namespace TypedInput {

// Whether the key types text, as Qt's text fields decide: Ctrl and Ctrl+Shift make shortcuts, AltGr
// (Ctrl+Alt) letters.
bool typesText(const QKeyEvent* event);

// Hands an input method's event to the field's own handling (passOn) with its committed text fitted
// as typing fits it: fitAt fits a text at a position, `start` is where the text goes in. A read-only
// field, an event without committed text and a text taken as typed pass as they are; a fitted text
// that joins the letter before it replaces that letter too.
void passFitted(QInputMethodEvent* event, bool readOnly, int start,
                const std::function<TypedText::Insertion(int, const QString&)>& fitAt,
                const std::function<void(QInputMethodEvent*)>& passOn);

} // namespace TypedInput
