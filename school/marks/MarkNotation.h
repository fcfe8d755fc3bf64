#pragma once

// One item of a marks field as the school counts it. The field's items are separated by blanks, commas
// or semicolons, as before. A mark is a digit 1 to 6, optionally "+" or "-" after it, optionally its own
// weight after it: "w" and a number from 0 to 10, with a decimal point if need be ("5w3", "4+w2",
// "3-w1.5", "2w0"). "w" for "waga", as the pupil says it: no other item has a "w" after a digit, so
// "5w3" is never read as "5+", "4-", "+", "-", "np" or "nb", and it needs no character the field's
// separators or the Windows-1250 text lack. A mark without "w" weighs as its category. "+" and "-"
// standing alone are activity pluses and minuses; "nb", "np", "bz", "zw" and "nk" (in any letter case)
// are notes the school writes beside marks; anything else ("0", "7", "4.5", "3=", "5w", "5w11") is kept
// as written and not counted, and listed so that the pupil can correct it.

#include <optional>

#include <QList>
#include <QString>
#include <QStringView>

#include "school/marks/MarkRules.h"

namespace SchoolMarks {

enum class ItemKind { Mark, Plus, Minus, Note, NotCounted };

struct MarkItem {
    QString text; // as written
    ItemKind kind = ItemKind::NotCounted;
    double value = 0;                // a mark's value, 1 to 6
    std::optional<double> ownWeight; // a mark's weight written after "w"
};

// The largest weight a mark may carry after "w".
constexpr double LargestOwnWeight = 10;

// One item (no separators in it).
MarkItem readItem(QStringView item, const MarkRules& rules);

// Calls `take` with every item of a field, in order: the field's text, or its stored Windows-1250 bytes
// (the separators are ASCII, so an item of the bytes is the bytes of the text's item).
template <typename View, typename Take> void forEachItem(View field, Take take) {
    qsizetype start = -1;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        const bool separator = i == field.size() || field[i] == u' ' || field[i] == u'\t' ||
                               field[i] == u',' || field[i] == u';';
        if (!separator && start < 0)
            start = i;
        if (separator && start >= 0) {
            take(field.sliced(start, i - start));
            start = -1;
        }
    }
}

// Every item of a field.
QList<MarkItem> readField(const QString& field, const MarkRules& rules);

// The value of a digit with "+" ('+'), "-" ('-') or nothing (' ') after it, kept within 1..6.
double markValue(int digit, char sign, const MarkRules& rules);

// A mark a pupil can get, as it is written and what it is worth under the rules.
struct PossibleMark {
    QString text;
    double value;
};

// Every mark a pupil can get, 1 to 6 with "+" and "-", from the lowest value: of marks worth the same
// (when "+" or "-" is worth 0, or "1+" is "2-"), the one without a sign, else the lower digit. "1-" and
// "6+" are left out: they are 1 and 6.
QList<PossibleMark> possibleMarks(const MarkRules& rules);

// The one-line hint of a marks field.
QString fieldHint();

} // namespace SchoolMarks
