#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Every text in the program's data files is Windows-1250, one byte a character.
namespace Windows1250 {

// Whether the code page has the character; a surrogate, half of a character, it never has.
bool holds(QChar ch);

// The text is brought to its composed form (NFC) first, so that a letter written as a base letter
// and its mark ("a" and U+0328) is stored as the code page's own letter ("ą"). A character the code
// page cannot hold is stored as '?'.
QByteArray encode(const QString& text);
QString decode(QByteArrayView bytes);

// The line and paragraph separators (U+2028, U+2029) are how a multi-line edit writes its line
// breaks; a single-line edit has no use for them.
enum class LineSeparators { Keep, Drop };

// The text as a field may take it: in its composed form, with every character the code page cannot
// hold taken out, so that decode(encode(result)) gives the result back (kept separators aside, which
// a multi-line edit stores as line breaks). A letter the code page has only without some of its marks
// keeps what the code page has ("ẽ" gives "e", "ḉ" gives "ç"), so that one text is taken alike however
// it is written. `dropped` tells whether anything was taken out.
QString keepEncodable(const QString& text, LineSeparators separators, bool* dropped = nullptr);

} // namespace Windows1250
