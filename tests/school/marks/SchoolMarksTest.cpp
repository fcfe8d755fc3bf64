#include <gtest/gtest.h>

#include "diary/DiaryStats.h"
#include "school/marks/SchoolMarks.h"
#include "support/QtPrinting.h"
#include "support/TestDiary.h"

using namespace SchoolMarks;

namespace {

const RegionalSettings Polish = RegionalSettings::polishDefaults();

// The school year 2023/24 with the default cut: 15 January 2024 is a Monday.
const QDate YearFirst(2023, 9, 1);
const QDate YearLast(2024, 6, 21);

const SubjectRow* rowOf(const YearMarks& year, const char* subject) {
    for (const SubjectRow& row : year.subjects)
        if (row.subject == QString::fromUtf8(subject))
            return &row;
    return nullptr;
}

QStringList subjectsOf(const YearMarks& year) {
    QStringList subjects;
    for (const SubjectRow& row : year.subjects)
        subjects << row.subject;
    return subjects;
}

QString number(double value) {
    return QString::number(value, 'g', 6);
}

// One subject's marks across the two terms with all three categories, a weight of the mark's own, an
// activity minus, days on both sides of the year, and a lesson without a subject.
DiaryTable mathematicsYear() {
    TestDay days[] = {
        {"2023-08-31", {{"Matematyka", "6"}}}, // before the year
        {"2023-10-02", {{"Matematyka", "4"}, {"Fizyka", "5"}}},
        {"2023-10-09", {{"Matematyka", "5-"}}},
        {"2023-11-06", {{"Matematyka", "3+ 6"}, {"", "5 4.5"}}},
        {"2024-01-12", {{"Matematyka", "1w4"}}}, // the last Friday of term 1
        {"2024-01-15", {{"Matematyka", "5"}}},   // the first day of term 2
        {"2024-03-04", {{"Fizyka", "3"}, {"Matematyka", "4"}}},
        {"2024-05-06", {{"Matematyka", "4+ -"}}},
        {"2024-06-22", {{"Matematyka", "1"}}}, // after the year
    };
    days[1].test = "Matematyka – ułamki";
    days[2].quiz1 = "Mat.";
    days[5].test = "Matematyka";
    days[6].quiz2 = "matma";
    return tableOf({days[3], days[0], days[1], days[2], days[4], days[5], days[6], days[7], days[8]});
}

} // namespace

// Matematyka, by hand (value × weight):
//   term 1: test 4×3 = 12, quiz 4.75×2 = 9.5, ordinary 3.5×1 and 6×1, own weight 1×4 = 4
//           35 / 11 = 3.1818… shown 3,18, predicted 3
//   term 2: test 5×3 = 15, quiz 4×2 = 8, ordinary 4.5×1 = 4.5
//           27.5 / 6 = 4.5833… shown 4,58, predicted 4
//   year of all marks: 62.5 / 17 = 3.6765… shown 3,68, predicted 3
//   year as the mean of the terms: (3.1818… + 4.5833…) / 2 = 3.8826… shown 3,88, predicted 4
TEST(SchoolMarks, TermAndYearAveragesOfOneSubject) {
    const DiaryTable table = mathematicsYear();
    const Terms terms = termsOf(YearFirst, YearLast, MarkRules());
    ASSERT_EQ(terms.secondStarts, QDate(2024, 1, 15));

    const YearMarks year = yearMarks(table, Polish, terms, MarkRules());
    EXPECT_EQ(subjectsOf(year), QStringList({QStringLiteral("Fizyka"), QStringLiteral("Matematyka"),
                                             QStringLiteral("bez przedmiotu")}));
    const SubjectRow* maths = rowOf(year, "Matematyka");
    ASSERT_NE(maths, nullptr);
    ASSERT_TRUE(maths->averages.term1 && maths->averages.term2 && maths->averages.year);
    EXPECT_NEAR(*maths->averages.term1, 35.0 / 11, 1e-12);
    EXPECT_NEAR(*maths->averages.term2, 27.5 / 6, 1e-12);
    EXPECT_NEAR(*maths->averages.year, 62.5 / 17, 1e-12);
    EXPECT_EQ(maths->predicted.term1, 3);
    EXPECT_EQ(maths->predicted.term2, 4);
    EXPECT_EQ(maths->predicted.year, 3);
    EXPECT_EQ(maths->minuses, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(maths->written, QStringList({QStringLiteral("4"), QStringLiteral("5-"), QStringLiteral("3+"),
                                           QStringLiteral("6"), QStringLiteral("1w4"), QStringLiteral("5"),
                                           QStringLiteral("4"), QStringLiteral("4+")}));

    MarkRules termMean;
    termMean.yearAverage = YearAverage::TermMean;
    const YearMarks meanYear = yearMarks(table, Polish, terms, termMean);
    const SubjectRow* meanMaths = rowOf(meanYear, "Matematyka");
    ASSERT_NE(meanMaths, nullptr);
    ASSERT_TRUE(meanMaths->averages.year);
    EXPECT_NEAR(*meanMaths->averages.year, (35.0 / 11 + 27.5 / 6) / 2, 1e-12);
    EXPECT_EQ(meanMaths->predicted.year, 4);

    // A lesson without a subject: its marks counted under "bez przedmiotu", its "4.5" listed.
    const SubjectRow& without = year.subjects.last();
    EXPECT_TRUE(without.withoutSubject);
    EXPECT_EQ(without.averages.term1, std::optional<double>(5));
    ASSERT_EQ(year.notCounted.size(), 1);
    EXPECT_EQ(year.notCounted[0].subject, QStringLiteral("bez przedmiotu"));
    EXPECT_EQ(year.notCounted[0].text, QStringLiteral("4.5"));
}

// The rows an export writes for the same year: date and lesson order, Polish category names.
TEST(SchoolMarks, OneTableRowPerMark) {
    const DiaryTable table = mathematicsYear();
    const YearMarks year = yearMarks(table, Polish, termsOf(YearFirst, YearLast, MarkRules()), MarkRules());
    QStringList rows;
    for (const MarkTableRow& row : markTable(year))
        rows << QStringList{row.date.toString(Qt::ISODate),
                            row.subject,
                            row.written,
                            number(row.value),
                            row.category,
                            number(row.weight),
                            QString::number(row.term)}
                    .join(QLatin1Char('|'));
    EXPECT_EQ(rows, strings({
                        "2023-10-02|Matematyka|4|4|sprawdzian|3|1",
                        "2023-10-02|Fizyka|5|5|ocena|1|1",
                        "2023-10-09|Matematyka|5-|4.75|kartkówka|2|1",
                        "2023-11-06|Matematyka|3+|3.5|ocena|1|1",
                        "2023-11-06|Matematyka|6|6|ocena|1|1",
                        "2023-11-06|bez przedmiotu|5|5|ocena|1|1",
                        "2024-01-12|Matematyka|1w4|1|ocena|4|1",
                        "2024-01-15|Matematyka|5|5|sprawdzian|3|2",
                        "2024-03-04|Fizyka|3|3|ocena|1|2",
                        "2024-03-04|Matematyka|4|4|kartkówka|2|2",
                        "2024-05-06|Matematyka|4+|4.5|ocena|1|2",
                    }));
}

// Of several lessons a field names, those it names most closely; a test before a quiz. The subject's
// field keeps 20 characters: "Matematyka rozszerzona" is stored "Matematyka rozszerzo".
TEST(SchoolMarks, TheLessonsAFieldNames) {
    TestDay day{"2024-03-05",
                {{"Matematyka", "5"},
                 {"Matematyka rozszerzona", "4"},
                 {"Fizyka", "3"},
                 {"Chemia", "2"},
                 {"Biologia", "6"},
                 {"Język polski", "5"}}};
    day.test = "Mat. rozszerzona";
    day.quiz1 = "Matematyka, polski";
    day.quiz2 = "Fiz / Chem.";
    const DiaryTable table = tableOf({day});
    const YearMarks year = yearMarks(table, Polish, termsOf(YearFirst, YearLast, MarkRules()), MarkRules());
    QStringList categories;
    for (const MarkTableRow& row : markTable(year))
        categories << row.subject + QLatin1Char('=') + row.category;
    EXPECT_EQ(categories,
              strings({"Matematyka=kartkówka", "Matematyka rozszerzo=sprawdzian", "Fizyka=kartkówka",
                       "Chemia=kartkówka", "Biologia=ocena", "Język polski=kartkówka"}));

    TestDay both{"2024-03-06", {{"Matematyka", "5"}}};
    both.test = "Matematyka";
    both.quiz1 = "Matematyka";
    const DiaryTable bothTable = tableOf({both});
    const YearMarks bothYear =
        yearMarks(bothTable, Polish, termsOf(YearFirst, YearLast, MarkRules()), MarkRules());
    ASSERT_EQ(bothYear.subjects.size(), 1);
    EXPECT_EQ(bothYear.subjects[0].marks[0].category, Category::Test);
}

// A diary spells one subject, one test field and one mark in many ways on many days; each day is still
// counted by its own lessons. A marks field of blanks only, a no-break space among them, makes no row.
TEST(SchoolMarks, OneSubjectOfManySpellingsAndBlankFields) {
    TestDay days[] = {
        {"2023-09-04", {{"Matematyka", "5"}, {"Fizyka", "\u00a0 \u00a0"}, {"Chemia", " \t"}}},
        {"2023-09-05", {{" MATEMATYKA", "4"}, {"Fizyka", "5"}}},
        {"2023-09-06", {{"Fizyka", "4"}, {"matematyka  ", "5 ą"}}},
        {"2023-09-07", {{"Chemia", "\u00a05"}, {"Matematyka", "5"}}},
    };
    days[0].test = "Mat";
    days[1].test = "Mat";
    days[2].test = "Fiz";
    days[3].quiz1 = "Mat";
    const YearMarks year = yearMarks(tableOf({days[0], days[1], days[2], days[3]}), Polish,
                                     termsOf(YearFirst, YearLast, MarkRules()), MarkRules());
    QStringList rows;
    for (const MarkTableRow& row : markTable(year))
        rows << QStringList{row.date.toString(Qt::ISODate), row.subject, row.written, row.category}.join(
            QLatin1Char('|'));
    EXPECT_EQ(rows, strings({"2023-09-04|Matematyka|5|sprawdzian", "2023-09-05|Matematyka|4|sprawdzian",
                             "2023-09-05|Fizyka|5|ocena", "2023-09-06|Fizyka|4|sprawdzian",
                             "2023-09-06|Matematyka|5|ocena", "2023-09-07|Matematyka|5|kartkówka"}));
    EXPECT_EQ(subjectsOf(year), strings({"Chemia", "Fizyka", "Matematyka"}));
    QStringList listed;
    for (const NotCountedItem& item : year.notCounted)
        listed << item.subject + QLatin1Char('|') + item.text;
    EXPECT_EQ(listed, strings({"Matematyka|ą", "Chemia|\u00a05"}));
}

// With every weight 1 the school's average is the plain mean the averages window has always shown.
TEST(SchoolMarks, EqualWeightsGiveThePlainMean) {
    TestDay days[] = {
        {"2023-09-04", {{"Matematyka", "5 4+"}, {"Fizyka", "3- + +"}, {"Chemia", "nb"}}},
        {"2023-10-10", {{"matematyka ", "2"}, {"Historia", "4 0 7"}, {"", "5"}}},
        {"2024-01-15", {{"Matematyka", "3-;5"}, {"Fizyka", "6 -"}, {"Biologia", "- -"}}},
        {"2024-05-20", {{"Historia", "2+, 3"}, {"Fizyka", "1"}}},
    };
    days[0].test = "Matematyka";
    days[1].quiz1 = "Historia";
    days[2].quiz2 = "Fiz.";
    const DiaryTable table = tableOf({days[0], days[1], days[2], days[3]});
    const auto diaryDays = DiaryStats::daysBetween(table, Polish, YearFirst, YearLast);
    MarkRules equal;
    equal.testWeight = equal.quizWeight = equal.ordinaryWeight = 1;

    const QList<DiaryStats::SubjectMarks> plain = DiaryStats::subjectMarks(diaryDays);
    const YearMarks school = yearMarks(diaryDays, termsOf(YearFirst, YearLast, equal), equal);
    ASSERT_EQ(school.subjects.size(), plain.size() + 1); // and "bez przedmiotu"
    EXPECT_TRUE(school.subjects.last().withoutSubject);
    for (qsizetype k = 0; k < plain.size(); ++k) {
        SCOPED_TRACE(plain[k].subject.toStdString());
        const SubjectRow& row = school.subjects[k];
        EXPECT_EQ(row.subject, plain[k].subject);
        EXPECT_EQ(row.written, plain[k].written);
        EXPECT_EQ(row.pluses[0] + row.pluses[1], plain[k].pluses);
        EXPECT_EQ(row.minuses[0] + row.minuses[1], plain[k].minuses);
        if (plain[k].values.isEmpty()) {
            EXPECT_FALSE(row.averages.year);
        } else {
            ASSERT_TRUE(row.averages.year);
            EXPECT_DOUBLE_EQ(*row.averages.year, plain[k].average());
        }
    }
    // The school's weights change it: the test of 4 September weighs three times.
    const YearMarks weighted = yearMarks(diaryDays, termsOf(YearFirst, YearLast, MarkRules()), MarkRules());
    ASSERT_TRUE(rowOf(weighted, "Matematyka") && rowOf(school, "Matematyka"));
    EXPECT_NE(rowOf(weighted, "Matematyka")->averages.year, rowOf(school, "Matematyka")->averages.year);
}

// Pluses and minuses of one term add up to marks when the pupil wants it; a term's leftover is lost.
TEST(SchoolMarks, ActivityPlusesAndMinusesAsMarks) {
    const DiaryTable table = tableOf({
        {"2024-01-10", {{"Historia", "+ +"}}},
        {"2024-01-12", {{"Historia", "- 4"}}},
        {"2024-01-16", {{"Historia", "+"}}}, // term 2: the two of term 1 do not count with it
        {"2024-02-01", {{"Historia", "+ + -"}}},
        {"2024-02-02", {{"Historia", "-"}}},
    });
    const Terms terms = termsOf(YearFirst, YearLast, MarkRules());
    MarkRules rules;
    rules.activityMarks = true;
    rules.plusesPerMark = 3;
    rules.plusesMark = 5;
    rules.minusesPerMark = 2;
    rules.minusesMark = 1;
    const auto describe = [](const SubjectRow& row) {
        QStringList marks;
        for (const CountedMark& mark : row.marks)
            marks << QStringList{mark.date.toString(Qt::ISODate),
                                 mark.written,
                                 number(mark.value),
                                 categoryName(mark.category),
                                 number(mark.weight),
                                 QString::number(mark.term)}
                         .join(QLatin1Char('|'));
        return marks;
    };
    const YearMarks on = yearMarks(table, Polish, terms, rules);
    ASSERT_EQ(on.subjects.size(), 1);
    EXPECT_EQ(describe(on.subjects[0]), strings({"2024-01-12|4|4|ocena|1|1", "2024-02-01|+++|5|za plusy|1|2",
                                                 "2024-02-02|--|1|za minusy|1|2"}));
    EXPECT_EQ(on.subjects[0].pluses, (std::array<int, 2>{2, 3}));
    EXPECT_EQ(on.subjects[0].minuses, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(on.subjects[0].averages.term2, std::optional<double>(3));

    const YearMarks off = yearMarks(table, Polish, terms, MarkRules());
    EXPECT_EQ(describe(off.subjects[0]), strings({"2024-01-12|4|4|ocena|1|1"}));
    EXPECT_EQ(off.subjects[0].pluses, (std::array<int, 2>{2, 3}));
    EXPECT_FALSE(off.subjects[0].averages.term2);
}

// What the pupil wrote and the averages do not count, listed by day and lesson; the school's notes
// ("nb", "np") are not mistakes.
TEST(SchoolMarks, ItemsNotCountedAreListed) {
    const DiaryTable table = tableOf({
        {"2023-09-05", {{"Biologia", "4.5 5"}, {"", "0"}}},
        {"2023-09-04", {{"Chemia", "7 3= nb NP"}, {"Fizyka", "5 w2"}}},
    });
    const YearMarks year = yearMarks(table, Polish, termsOf(YearFirst, YearLast, MarkRules()), MarkRules());
    QStringList listed;
    for (const NotCountedItem& item : year.notCounted)
        listed << item.date.toString(Qt::ISODate) + QLatin1Char('|') + item.subject + QLatin1Char('|') +
                      item.text;
    EXPECT_EQ(listed, strings({"2023-09-04|Chemia|7", "2023-09-04|Chemia|3=", "2023-09-04|Fizyka|w2",
                               "2023-09-05|Biologia|4.5", "2023-09-05|bez przedmiotu|0"}));
}

TEST(SchoolMarks, WhereTheYearIsCut) {
    const struct {
        const char* name;
        QDate first, last;
        std::optional<DayMonth> set;
        QDate secondStarts;
    } cases[] = {
        {"15 January a Monday", {2023, 9, 1}, {2024, 6, 21}, std::nullopt, {2024, 1, 15}},
        {"15 January a Wednesday", {2024, 9, 2}, {2025, 6, 27}, std::nullopt, {2025, 1, 20}},
        {"a year within one calendar year", {2004, 1, 10}, {2004, 12, 20}, std::nullopt, {2004, 1, 19}},
        {"no such Monday: the middle", {2004, 2, 1}, {2004, 12, 20}, std::nullopt, {2004, 7, 12}},
        {"the pupil's day", {2023, 9, 1}, {2024, 6, 21}, DayMonth{3, 2}, {2024, 2, 3}},
        {"the pupil's day in the autumn", {2023, 9, 1}, {2024, 6, 21}, DayMonth{20, 12}, {2023, 12, 20}},
        {"29 February in a common year", {2024, 9, 2}, {2025, 6, 27}, DayMonth{29, 2}, {2025, 2, 28}},
        {"a day in the holidays: the default", {2023, 9, 1}, {2024, 6, 21}, DayMonth{15, 8}, {2024, 1, 15}},
        {"the year's first day: the default", {2023, 9, 1}, {2024, 6, 21}, DayMonth{1, 9}, {2024, 1, 15}},
        {"the year's last day", {2023, 9, 1}, {2024, 6, 21}, DayMonth{21, 6}, {2024, 6, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarkRules rules;
        rules.secondTermStart = c.set;
        const Terms terms = termsOf(c.first, c.last, rules);
        EXPECT_EQ(terms.secondStarts, c.secondStarts);
        EXPECT_EQ(terms.termOf(c.first), 1);
        EXPECT_EQ(terms.termOf(c.secondStarts.addDays(-1)), 1);
        EXPECT_EQ(terms.termOf(c.secondStarts), 2);
        EXPECT_EQ(terms.termOf(c.last), 2);
        EXPECT_EQ(terms.termOf(c.first.addDays(-1)), 0);
        EXPECT_EQ(terms.termOf(c.last.addDays(1)), 0);
    }
}

// The predicted mark follows the average as the window shows it, rounded to two decimals.
TEST(SchoolMarks, ThePredictedMark) {
    const struct {
        std::optional<double> average;
        int mark;
    } cases[] = {
        {std::nullopt, 0}, {1.0, 1},  {1.7449, 1}, {1.745, 2},  {2.75, 3}, {3.7499, 4},
        {4.7449, 4},       {4.75, 5}, {5.494, 5},  {5.4951, 6}, {6.0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.average ? *c.average : -1);
        EXPECT_EQ(predictedMark(c.average, MarkRules()), c.mark);
    }
    MarkRules lenient;
    lenient.thresholds = {1.5, 2.5, 3.5, 4.5, 5.3};
    EXPECT_EQ(predictedMark(4.5, lenient), 5);
    EXPECT_EQ(predictedMark(5.29, lenient), 5);
    EXPECT_EQ(predictedMark(5.3, lenient), 6);
    EXPECT_EQ(predictedMark(1.49, lenient), 1);
}
