#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The marks a pupil writes into a mark field, such as "5", "4+ 3", "5,6" or "1 nb". Items are
// separated by blanks, commas or semicolons. A mark is a digit 1 to 6, optionally followed by "+"
// (half a grade up) or "-" (a quarter down); "+" and "-" standing alone are activity pluses and
// minuses, counted apart; anything else ("nb", "np", "bz") is kept as written and not counted.
namespace Marks {

struct FieldMarks {
    QList<double> values; // the counted marks, in the order written
    QStringList written;  // the marks and the other items as written, in order (not the pluses/minuses)
    int pluses = 0;
    int minuses = 0;
};

FieldMarks parse(const QString& field);

// The value of one item when it is a mark, else a negative number.
double markValue(const QString& item);

} // namespace Marks
