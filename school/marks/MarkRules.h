#pragma once

// The rules by which the school counts a pupil's marks: the weight of each kind of mark, the values of
// "+" and "-", the activity pluses and minuses that may add up to a mark, how the year's average is
// formed, the thresholds that turn an average into the mark on the certificate, and the day the second
// term begins. Plain values; MarkSettings reads and writes them in Ustawienia/Oceny.ini.

#include <array>
#include <optional>

#include <QDate>
#include <QString>

#include "diary/SchoolYear.h"

namespace SchoolMarks {

// What a mark is worth, by where it was written: in a lesson on a day whose test field names the
// lesson's subject, on a day whose quiz field names it, any other lesson; or a mark the activity pluses
// or minuses of a term added up to.
enum class Category { Test, Quiz, Ordinary, Pluses, Minuses };

// The category's Polish name, as the exports and the windows write it: "sprawdzian", "kartkówka",
// "ocena", "za plusy", "za minusy".
QString categoryName(Category category);

// How the year's average is formed: the weighted average of all the year's marks, or the mean of the
// two terms' averages (the one term's average when the other has no marks).
enum class YearAverage { AllMarks, TermMean };

struct MarkRules {
    double testWeight = 3;
    double quizWeight = 2;
    double ordinaryWeight = 1;
    // What "+" after a mark adds and "-" after it takes away: "4+" is 4 + plusValue, "4-" 4 - minusValue.
    // A mark's value never leaves 1..6, so "6+" is 6 and "1-" is 1.
    double plusValue = 0.5;
    double minusValue = 0.25;
    // Whether every plusesPerMark activity pluses of a term count as the mark plusesMark, and every
    // minusesPerMark minuses as the mark minusesMark, each with the ordinary weight. Off: "+" and "-"
    // standing alone are only counted, never averaged.
    bool activityMarks = false;
    int plusesPerMark = 3;
    int plusesMark = 5;
    int minusesPerMark = 3;
    int minusesMark = 1;
    YearAverage yearAverage = YearAverage::AllMarks;
    // The lowest average (rounded to two decimals, as shown) that gives the marks 2, 3, 4, 5 and 6; below
    // the first, 1. The default is the scale of most schools' statutes and e-registers: 1,75 / 2,75 /
    // 3,75 / 4,75 / 5,50.
    std::array<double, 5> thresholds{1.75, 2.75, 3.75, 4.75, 5.5};
    // The day and month the second term begins; none: defaultSecondTermStart.
    std::optional<DayMonth> secondTermStart;

    // The weight of a mark of this category without a weight of its own; the marks of pluses and
    // minuses weigh as ordinary marks.
    double categoryWeight(Category category) const;
};

// The school year cut in two: term 1 from `first` to the day before `secondStarts`, term 2 from
// `secondStarts` to `last`.
struct Terms {
    QDate first;
    QDate secondStarts;
    QDate last;

    // 1 or 2; 0 for a day outside the year.
    int termOf(QDate day) const;
};

// The first Monday on or after 15 January within the year: the first term ends before the winter
// holidays, and the earliest of them begin in the second half of January, so a mark given after the
// middle of January almost always counts for the second term. A year that holds no such day (the
// settings may make a school year of any days) is cut at its middle day.
QDate defaultSecondTermStart(QDate first, QDate last);

// The year from `first` to `last` (the settings' "Rok szkolny", given by the caller) cut at the rules'
// day, or at defaultSecondTermStart when the rules have none or theirs does not fall after the year's
// first day and on or before its last.
Terms termsOf(QDate first, QDate last, const MarkRules& rules);

} // namespace SchoolMarks
