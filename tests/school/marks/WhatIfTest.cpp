#include <gtest/gtest.h>

#include "school/marks/WhatIf.h"
#include "support/QtPrinting.h"

using namespace SchoolMarks;

namespace {

// A subject with the given marks, each "value/category/term" with T test, Q quiz, O ordinary.
SubjectRow subjectOf(std::initializer_list<const char*> marks, const MarkRules& rules = MarkRules()) {
    SubjectRow row;
    row.subject = QStringLiteral("Matematyka");
    for (const char* text : marks) {
        const QStringList parts = QString::fromLatin1(text).split(QLatin1Char('/'));
        CountedMark mark;
        mark.value = parts[0].toDouble();
        mark.category = parts[1] == QLatin1String("T")   ? Category::Test
                        : parts[1] == QLatin1String("Q") ? Category::Quiz
                                                         : Category::Ordinary;
        mark.weight = rules.categoryWeight(mark.category);
        mark.term = parts[2].toInt();
        row.marks.append(mark);
    }
    row.averages = averagesOf(row.marks, rules);
    row.predicted = predictedMarks(row.averages, rules);
    return row;
}

int predicted(const Simulation& simulation, Period period) {
    return period == Period::Term1   ? simulation.predicted.term1
           : period == Period::Term2 ? simulation.predicted.term2
                                     : simulation.predicted.year;
}

} // namespace

// The answer checked the way a pupil would: with the named mark added the predicted mark rises, with
// the next lower mark it does not.
TEST(WhatIf, TheNamedMarkLiftsThePredictedMarkAndTheOneBelowDoesNot) {
    MarkRules thirds;
    thirds.plusValue = 0.33;
    thirds.minusValue = 0.33;
    MarkRules termMean;
    termMean.yearAverage = YearAverage::TermMean;
    const struct {
        const char* name;
        SubjectRow subject;
        NewMarkKind kind;
        Period goal;
        MarkRules rules;
        const char* mark; // by hand
    } cases[] = {
        // (3+3+4+x)/4 >= 3.75: x >= 5
        {"an ordinary mark",
         subjectOf({"3/O/1", "3/O/1", "4/O/1"}),
         {Category::Ordinary, {}, 1},
         Period::Term1,
         MarkRules(),
         "5"},
        // (10+3x)/6 >= 3.75: x >= 4.17, 4+ is 4.5
        {"a test",
         subjectOf({"3/O/1", "3/O/1", "4/O/1"}),
         {Category::Test, {}, 1},
         Period::Term1,
         MarkRules(),
         "4+"},
        // ... and 4.33 when "+" is worth a third
        {"a test, + worth 0.33",
         subjectOf({"3/O/1", "3/O/1", "4/O/1"}, thirds),
         {Category::Test, {}, 1},
         Period::Term1,
         thirds,
         "4+"},
        // (10+2x)/5 >= 3.75: x >= 4.375, 4+ is 4.5
        {"a quiz",
         subjectOf({"3/O/1", "3/O/1", "4/O/1"}),
         {Category::Quiz, {}, 1},
         Period::Term1,
         MarkRules(),
         "4+"},
        // (10+5x)/8 >= 3.75: x >= 4
        {"a weight of its own",
         subjectOf({"3/O/1", "3/O/1", "4/O/1"}),
         {Category::Ordinary, 5.0, 1},
         Period::Term1,
         MarkRules(),
         "4"},
        // the year of all marks, now (2×3 + 4×3)/6 = 3: (18+3x)/9 >= 3.75: x >= 5.25, 5+ is 5.5
        {"the year, a test in term 2",
         subjectOf({"2/T/1", "4/T/2"}),
         {Category::Test, {}, 2},
         Period::Year,
         MarkRules(),
         "5+"},
        // the mean of the terms, now 2 (term 2 has no marks): (2 + x)/2 >= 2.75: x >= 3.5
        {"the mean of the terms",
         subjectOf({"2/T/1"}, termMean),
         {Category::Ordinary, {}, 2},
         Period::Year,
         termMean,
         "3+"},
        // no marks yet: the lowest mark that gives 2
        {"no marks", subjectOf({}), {Category::Ordinary, {}, 1}, Period::Term1, MarkRules(), "2-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NeededMark needed = neededMark(c.subject, {}, c.kind, c.goal, c.rules);
        ASSERT_EQ(needed.outcome, NeededMark::Found);
        EXPECT_EQ(needed.mark.text, QString::fromLatin1(c.mark));

        const int now = predicted(simulate(c.subject, {}, c.rules), c.goal);
        EXPECT_EQ(needed.predictedNow, now);
        const int with = predicted(simulate(c.subject, {{needed.mark.value, c.kind}}, c.rules), c.goal);
        EXPECT_GT(with, now);
        EXPECT_EQ(with, needed.predictedWith);

        const QList<PossibleMark> marks = possibleMarks(c.rules);
        qsizetype at = 0;
        while (marks[at].text != needed.mark.text)
            ++at;
        if (at > 0) {
            const double lower = marks[at - 1].value;
            EXPECT_LE(predicted(simulate(c.subject, {{lower, c.kind}}, c.rules), c.goal), qMax(now, 1));
        }
    }
}

// Marks the pupil supposes count in the answer and in the averages, and the subject's marks stay as they
// were.
TEST(WhatIf, SupposedMarksCountAndAreNotKept) {
    const SubjectRow subject = subjectOf({"3/O/1", "3/O/1", "4/O/1"});
    const QList<HypotheticalMark> supposed = {{1, {Category::Test, {}, 1}}};
    // (10 + 3)/6 = 2.17 -> 2; to reach 3: (13 + 2x)/8 >= 2.75: x >= 4.5
    const NeededMark needed =
        neededMark(subject, supposed, {Category::Quiz, {}, 1}, Period::Term1, MarkRules());
    ASSERT_EQ(needed.outcome, NeededMark::Found);
    EXPECT_EQ(needed.predictedNow, 2);
    EXPECT_EQ(needed.mark.text, QStringLiteral("4+"));
    EXPECT_EQ(needed.predictedWith, 3);
    EXPECT_EQ(subject.marks.size(), 3);

    const Simulation simulation = simulate(subject, supposed, MarkRules());
    ASSERT_TRUE(simulation.averages.term1);
    EXPECT_NEAR(*simulation.averages.term1, 13.0 / 6, 1e-12);
    EXPECT_EQ(simulation.predicted.term1, 2);
}

TEST(WhatIf, WhenOneMarkCannotDoIt) {
    // Ten ones: (10 + 6)/11 = 1.45 even with a 6.
    const SubjectRow ones =
        subjectOf({"1/O/1", "1/O/1", "1/O/1", "1/O/1", "1/O/1", "1/O/1", "1/O/1", "1/O/1", "1/O/1", "1/O/1"});
    const NeededMark needed = neededMark(ones, {}, {Category::Ordinary, {}, 1}, Period::Term1, MarkRules());
    EXPECT_EQ(needed.outcome, NeededMark::NotWithOneMark);
    EXPECT_EQ(needed.predictedNow, 1);
    EXPECT_EQ(predicted(simulate(ones, {{6, {Category::Ordinary, {}, 1}}}, MarkRules()), Period::Term1), 1);
    // A test of 6 would: (10 + 18)/13 = 2.15.
    EXPECT_EQ(neededMark(ones, {}, {Category::Test, {}, 1}, Period::Term1, MarkRules()).outcome,
              NeededMark::Found);

    // A mark of term 2 does nothing for term 1; a weight of 0 nothing at all.
    EXPECT_EQ(neededMark(ones, {}, {Category::Test, {}, 2}, Period::Term1, MarkRules()).outcome,
              NeededMark::NotWithOneMark);
    EXPECT_EQ(neededMark(ones, {}, {Category::Test, 0.0, 1}, Period::Term1, MarkRules()).outcome,
              NeededMark::NotWithOneMark);

    const SubjectRow sixes = subjectOf({"6/O/1", "6/T/1"});
    EXPECT_EQ(neededMark(sixes, {}, {Category::Ordinary, {}, 1}, Period::Term1, MarkRules()).outcome,
              NeededMark::AlreadyHighest);
}

// A supposed mark typed as in the marks field, its own weight standing before the category's.
TEST(WhatIf, ASupposedMarkTypedAsInTheField) {
    const auto typed = hypotheticalMark(QStringLiteral(" 5-w4 "), {Category::Test, {}, 2}, MarkRules());
    ASSERT_TRUE(typed);
    EXPECT_DOUBLE_EQ(typed->value, 4.75);
    EXPECT_EQ(typed->kind.weight, std::optional<double>(4));
    EXPECT_EQ(typed->kind.term, 2);
    const auto plain = hypotheticalMark(QStringLiteral("3"), {Category::Quiz, {}, 1}, MarkRules());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->kind.weight);
    EXPECT_FALSE(hypotheticalMark(QStringLiteral("nb"), {}, MarkRules()));
    EXPECT_FALSE(hypotheticalMark(QStringLiteral("7"), {}, MarkRules()));
}
