#pragma once

// "Co muszę dostać?": a subject's averages and predicted marks with marks the pupil has not got yet,
// and the lowest single mark that lifts a predicted mark to the next one. Nothing here is stored.

#include <optional>

#include <QList>
#include <QString>

#include "school/marks/MarkNotation.h"
#include "school/marks/SchoolMarks.h"

namespace SchoolMarks {

// Where a mark not got yet would count: its category, a weight of its own (else the category's) and
// its term, 1 or 2.
struct NewMarkKind {
    Category category = Category::Ordinary;
    std::optional<double> weight;
    int term = 1;
};

struct HypotheticalMark {
    double value = 0; // 1 to 6
    NewMarkKind kind;
};

// A mark typed as in a marks field ("4+", "5w3"), its "w" weight standing before the kind's; none when
// the text is no mark.
std::optional<HypotheticalMark> hypotheticalMark(const QString& text, NewMarkKind kind,
                                                 const MarkRules& rules);

struct Simulation {
    TermAverages averages;
    PredictedMarks predicted;
};

// The subject's averages and predicted marks with the added marks.
Simulation simulate(const SubjectRow& subject, const QList<HypotheticalMark>& added, const MarkRules& rules);

enum class Period { Term1, Term2, Year };

struct NeededMark {
    enum Outcome {
        Found,          // `mark` lifts the predicted mark from `predictedNow` to `predictedWith`
        AlreadyHighest, // the predicted mark is 6
        NotWithOneMark, // no single mark of that kind lifts it
    };
    Outcome outcome = NotWithOneMark;
    int predictedNow = 0; // 0 without an average
    PossibleMark mark;
    int predictedWith = 0;
};

// The lowest mark of possibleMarks() that, of the given kind and added to the subject's marks (and to
// the marks already supposed), gives the period a predicted mark above the one it has; from no
// average at all, a mark of at least 2.
NeededMark neededMark(const SubjectRow& subject, const QList<HypotheticalMark>& added, NewMarkKind kind,
                      Period goal, const MarkRules& rules);

} // namespace SchoolMarks
