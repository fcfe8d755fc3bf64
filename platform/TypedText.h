#pragma once

#include <QString>

#include "platform/Windows1250.h"

// What the user types, pastes or drops into an edit, made fit for the diary's files
// (Windows1250::keepEncodable). Marks typed after a letter join it ("a", then U+0328, is "ą"), so the
// character before the caret takes part.
namespace TypedText {

struct Insertion {
    QString text;                  // what goes in at the caret
    bool replacesPrevious = false; // the character before the caret took the marks and goes too
    bool dropped = false;          // something typed was refused
};

// `previous` is the character before the caret, or before the selection that the typing replaces;
// a null character when there is none.
Insertion fit(QChar previous, const QString& typed, Windows1250::LineSeparators separators);

// Whether the edit takes the typed text as it is.
inline bool takenAsTyped(const Insertion& fitted, const QString& typed) {
    return !fitted.replacesPrevious && fitted.text == typed;
}

} // namespace TypedText
