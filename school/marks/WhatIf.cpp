#include "school/marks/WhatIf.h"

namespace SchoolMarks {

namespace {

int predictedFor(const PredictedMarks& predicted, Period period) {
    switch (period) {
    case Period::Term1:
        return predicted.term1;
    case Period::Term2:
        return predicted.term2;
    case Period::Year:
        break;
    }
    return predicted.year;
}

MarkSums sumsOf(const SubjectRow& subject) {
    MarkSums sums;
    for (const CountedMark& mark : subject.marks)
        sums.add(mark.value, mark.weight, mark.term);
    return sums;
}

void add(MarkSums& sums, const HypotheticalMark& mark, const MarkRules& rules) {
    sums.add(mark.value, mark.kind.weight.value_or(rules.categoryWeight(mark.kind.category)), mark.kind.term);
}

Simulation simulationOf(const MarkSums& sums, const MarkRules& rules) {
    const TermAverages averages = sums.averages(rules);
    return {averages, predictedMarks(averages, rules)};
}

} // namespace

std::optional<HypotheticalMark> hypotheticalMark(const QString& text, NewMarkKind kind,
                                                 const MarkRules& rules) {
    const MarkItem item = readItem(QStringView(text).trimmed(), rules);
    if (item.kind != ItemKind::Mark)
        return std::nullopt;
    if (item.ownWeight)
        kind.weight = item.ownWeight;
    return HypotheticalMark{item.value, kind};
}

Simulation simulate(const SubjectRow& subject, const QList<HypotheticalMark>& added, const MarkRules& rules) {
    MarkSums sums = sumsOf(subject);
    for (const HypotheticalMark& mark : added)
        add(sums, mark, rules);
    return simulationOf(sums, rules);
}

NeededMark neededMark(const SubjectRow& subject, const QList<HypotheticalMark>& added, NewMarkKind kind,
                      Period goal, const MarkRules& rules) {
    MarkSums sums = sumsOf(subject);
    for (const HypotheticalMark& mark : added)
        add(sums, mark, rules);
    NeededMark needed;
    needed.predictedNow = predictedFor(simulationOf(sums, rules).predicted, goal);
    if (needed.predictedNow == 6) {
        needed.outcome = NeededMark::AlreadyHighest;
        return needed;
    }
    const int target = qMax(needed.predictedNow, 1) + 1;
    for (const PossibleMark& mark : possibleMarks(rules)) {
        MarkSums with = sums;
        add(with, {mark.value, kind}, rules);
        const int predicted = predictedFor(simulationOf(with, rules).predicted, goal);
        if (predicted >= target) {
            needed.outcome = NeededMark::Found;
            needed.mark = mark;
            needed.predictedWith = predicted;
            return needed;
        }
    }
    return needed;
}

} // namespace SchoolMarks
