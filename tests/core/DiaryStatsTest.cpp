#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "diary/DiaryStats.h"
#include "diary/Marks.h"
#include "diary/SchoolYear.h"
#include "support/TestDiary.h"

namespace {

const RegionalSettings Polish = RegionalSettings::polishDefaults();

QStringList describe(const QList<DiaryStats::SubjectMarks>& rows) {
    QStringList lines;
    for (const auto& row : rows)
        lines << QStringLiteral("%1|%2|%3|%4|+%5-%6")
                     .arg(row.subject, row.written.join(QLatin1Char(' ')))
                     .arg(row.values.size())
                     .arg(row.values.isEmpty() ? QStringLiteral("-") : DiaryStats::averageText(row.average()))
                     .arg(row.pluses)
                     .arg(row.minuses);
    return lines;
}

} // namespace

TEST(Marks, TheNotationOfAMarkField) {
    const struct {
        const char* field;
        QList<double> values;
        const char* written; // the items, joined by '|'
        int pluses;
        int minuses;
    } cases[] = {
        {"5", {5}, "5", 0, 0},
        {"4+ 3", {4.5, 3}, "4+|3", 0, 0},
        {"5,6", {5, 6}, "5|6", 0, 0},
        {"2-;3 , 1", {1.75, 3, 1}, "2-|3|1", 0, 0},
        {"1 nb", {1}, "1|nb", 0, 0},
        {"+", {}, "", 1, 0},
        {"+ + - 5", {5}, "5", 2, 1},
        {"np", {}, "np", 0, 0},
        {"0 7 6+ 1-", {6.5, 0.75}, "0|7|6+|1-", 0, 0}, // only 1 to 6 are marks
        {"5+4 ++ 4=", {}, "5+4|++|4=", 0, 0},          // kept as written, not counted
        {"  ", {}, "", 0, 0},
        {"", {}, "", 0, 0},
        {"\t3\t", {3}, "3", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const Marks::FieldMarks marks = Marks::parse(QString::fromUtf8(c.field));
        EXPECT_EQ(marks.values, c.values);
        EXPECT_EQ(marks.written.join(QLatin1Char('|')), QString::fromUtf8(c.written));
        EXPECT_EQ(marks.pluses, c.pluses);
        EXPECT_EQ(marks.minuses, c.minuses);
    }
}

TEST(SchoolYear, TheSettingsDatesAndTheirDefaults) {
    const struct {
        const char* start;
        const char* end;
        char separator;
        QDate day;
        QDate first;
        QDate last;
    } cases[] = {
        {"01-09", "01-07", '-', {2004, 3, 5}, {2003, 9, 1}, {2004, 7, 1}},    // the standard settings
        {"01-09", "01-07", '-', {2004, 9, 1}, {2004, 9, 1}, {2005, 7, 1}},    // its first day
        {"01-09", "01-07", '-', {2004, 8, 31}, {2003, 9, 1}, {2004, 7, 1}},   // holidays: the year ended
        {"", "", '-', {2004, 3, 5}, {2003, 9, 1}, {2004, 6, 30}},             // missing: 1.09 to 30.06
        {"  -  ", "__-__", '-', {2004, 3, 5}, {2003, 9, 1}, {2004, 6, 30}},   // empty masked fields
        {"01.09", "20.06", '-', {2004, 3, 5}, {2003, 9, 1}, {2004, 6, 30}},   // another separator
        {"01.09", "20.06", '.', {2004, 3, 5}, {2003, 9, 1}, {2004, 6, 20}},   // ... when it is the one
        {"31-02", "15-13", '-', {2004, 3, 5}, {2003, 9, 1}, {2004, 6, 30}},   // no such days
        {"15-08", "29-02", '-', {2005, 1, 10}, {2004, 8, 15}, {2005, 2, 28}}, // 29 February, no leap year
        {"10-01", "20-12", '-', {2004, 1, 9}, {2003, 1, 10}, {2003, 12, 20}}, // within one calendar year
        {" 02-09 ", "x", '-', {2004, 9, 2}, {2004, 9, 2}, {2005, 6, 30}},     // blanks around a value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.day.toString().toStdString());
        const SchoolYearRule rule = SchoolYearRule::fromSettings(
            QString::fromLatin1(c.start), QString::fromLatin1(c.end), QLatin1Char(c.separator));
        const SchoolYear year = rule.containing(c.day);
        EXPECT_EQ(year.first, c.first);
        EXPECT_EQ(year.last, c.last);
        EXPECT_EQ(year.startYear, c.first.year());
        EXPECT_EQ(rule.year(year.startYear + 1).first, c.first.addYears(1));
    }
}

TEST(DiaryStats, AveragesOfOneSchoolYearAcrossItsBoundaries) {
    const DiaryTable table = tableOf({
        {"2004-03-01", {{"Matematyka", "5 4+"}, {"Fizyka", "+"}, {"  fizyka ", "3+"}}},
        {"2003-08-31", {{"Matematyka", "1"}}}, // before the year
        {"2003-09-01", {{"MATEMATYKA", "3"}, {"Język polski", "nb"}}},
        {"2004-06-30", {{"Fizyka", "6 -"}, {"", "2"}}}, // a mark without a subject belongs nowhere
        {"2004-07-01", {{"Matematyka", "2+"}}},         // after the year (1.09 to 30.06)
        {"2003-10-10", {{"Chemia", ""}, {"Biologia", "- -"}}},
        {"03/10/2003", {{"Matematyka", "1"}}}, // not a key of this short date format
    });
    const SchoolYear year = SchoolYearRule().year(2003);
    const auto days = DiaryStats::daysBetween(table, Polish, year.first, year.last);
    EXPECT_EQ(describe(DiaryStats::subjectMarks(days)),
              strings({"Biologia||0|-|+0-2", "Fizyka|3+ 6|2|4,75|+1-1", "Język polski|nb|0|-|+0-0",
                       "MATEMATYKA|3 5 4+|3|4,17|+0-0"}));

    // With the settings' own last day, 1 July belongs to the year too.
    const SchoolYear longer =
        SchoolYearRule::fromSettings(QStringLiteral("01-09"), QStringLiteral("01-07"), QLatin1Char('-'))
            .year(2003);
    const auto longerDays = DiaryStats::daysBetween(table, Polish, longer.first, longer.last);
    EXPECT_EQ(describe(DiaryStats::subjectMarks(longerDays)).last(),
              QStringLiteral("MATEMATYKA|3 5 4+ 2+|4|3,75|+0-0"));
}

TEST(DiaryStats, TheEntryOnScreenStandsInPlaceOfItsStoredDay) {
    const DiaryTable table = tableOf({
        {"2004-03-05", {{"Historia", "1"}}},
        {"2004-03-04", {{"Historia", "2"}}},
    });
    const QDate first(2004, 3, 1), last(2004, 3, 31);
    const struct {
        const char* name;
        TestDay screen;
        const char* expected;
    } cases[] = {
        {"a stored day edited", {"2004-03-05", {{"Historia", "6"}}}, "Historia|2 6|2|4,00|+0-0"},
        {"a new day", {"2004-03-06", {{"historia", "5"}}}, "Historia|2 1 5|3|2,67|+0-0"},
        {"a day outside", {"2004-04-01", {{"Historia", "6"}}}, "Historia|2 1|2|1,50|+0-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDiaryEntry screen = entryOf(c.screen);
        const auto days = DiaryStats::daysBetween(table, Polish, first, last, &screen);
        EXPECT_EQ(describe(DiaryStats::subjectMarks(days)), QStringList{QString::fromUtf8(c.expected)});
    }
}

// Two records of one date (a damaged or hand-made file) are one day: the first, as the window shows
// it; the entry on screen stands in place of both.
TEST(DiaryStats, ADateStoredTwiceIsOneDay) {
    const DiaryTable table = tableOf({
        {"2004-03-05", {{"Historia", "1"}}},
        {"2004-03-04", {{"Historia", "2"}}},
        {"2004-03-05", {{"Historia", "6"}}},
    });
    const auto days = DiaryStats::everyDay(table, Polish);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[1].entry, &table.slot(1));
    const TDiaryEntry screen = entryOf({"2004-03-05", {{"Historia", "4"}}});
    EXPECT_EQ(describe(DiaryStats::subjectMarks(DiaryStats::everyDay(table, Polish, &screen))),
              QStringList{QStringLiteral("Historia|2 4|2|3,00|+0-0")});
}

TEST(DiaryStats, TheTestsOfTodayAndTheNext30Days) {
    const DiaryTable table = tableOf({
        {"2004-04-05", {}, "Fizyka"},                 // day 31: not shown
        {"2004-04-04", {}, "", "Chemia", "Biologia"}, // day 30
        {"2004-03-05", {}, "Matematyka", "Historia"}, // today
        {"2004-03-04", {}, "Polski"},                 // yesterday
        {"2004-03-10", {}, "   ", "  Geografia "},    // a test of blanks only is none
        {"2004-03-11", {{"Matematyka", "5"}}},        // no test, no quiz
    });
    const QDate today(2004, 3, 5);
    const auto days = DiaryStats::daysBetween(table, Polish, today, today.addDays(DiaryStats::ComingDays));
    QStringList rows;
    for (const auto& test : DiaryStats::comingTests(days))
        rows << QStringLiteral("%1 %2 %3")
                    .arg(test.date.toString(Qt::ISODate))
                    .arg(QLatin1Char(test.kind == DiaryStats::ComingTest::Test ? 'S' : 'K'))
                    .arg(test.subject);
    EXPECT_EQ(rows, strings({"2004-03-05 S Matematyka", "2004-03-05 K Historia", "2004-03-10 K Geografia",
                             "2004-04-04 K Chemia", "2004-04-04 K Biologia"}));
}

TEST(DiaryStats, TheMarksOfOneMonth) {
    const DiaryTable table = tableOf({
        {"2004-03-31", {}, "Fizyka"},
        {"2004-04-01", {}, "Chemia"},
        {"2004-03-01", {{"Polski", "5"}}},
        {"2004-02-29", {}, "Biologia"},
        {"2004-03-15", {}, "  "},
        {"2004-03-07", {}, "", "Historia"}, // a quiz alone is no test
        {"2004-03-15", {}, "Chemia"},       // a day's second entry: its first one counts
    });
    const DiaryStats::MonthMarks march = DiaryStats::monthMarks(table, Polish, 2004, 3);
    EXPECT_EQ(march.entryDays, (QList<int>{1, 7, 15, 31}));
    EXPECT_EQ(march.testDays, QList<int>{31});
    const DiaryStats::MonthMarks may = DiaryStats::monthMarks(table, Polish, 2004, 5);
    EXPECT_TRUE(may.entryDays.isEmpty());

    RegionalSettings dotted = Polish;
    dotted.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    EXPECT_TRUE(DiaryStats::monthMarks(table, dotted, 2004, 3).entryDays.isEmpty());
}

TEST(DiaryStats, NoMarksForAMonthThatIsNone) {
    const DiaryTable table = tableOf({{"2004-03-01", {}, "Fizyka"}, {"2004-12-31", {}, "Chemia"}});
    const struct {
        int year;
        int month;
    } months[] = {{2004, 0}, {2004, 13}, {2004, -1},
                  {0, 3},    {2005, 0},  {2004, std::numeric_limits<int>::min()}};
    for (const auto& m : months) {
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month));
        const DiaryStats::MonthMarks marks = DiaryStats::monthMarks(table, Polish, m.year, m.month);
        EXPECT_TRUE(marks.entryDays.isEmpty());
        EXPECT_TRUE(marks.testDays.isEmpty());
    }
    // the months next to them still count
    EXPECT_EQ(DiaryStats::monthMarks(table, Polish, 2004, 12).testDays, QList<int>{31});
    EXPECT_EQ(DiaryStats::monthMarks(table, Polish, 2004, 3).testDays, QList<int>{1});
}

TEST(SchoolYear, NoDaysInAYearTheCalendarHasNot) {
    const SchoolYearRule rule;
    const SchoolYear beforeZero = rule.year(-1); // 1 September of year -1 to 30 June of year 0
    EXPECT_EQ(beforeZero.first, QDate(-1, 9, 1));
    EXPECT_FALSE(beforeZero.last.isValid());
    EXPECT_FALSE(rule.year(0).first.isValid());
    EXPECT_EQ(rule.year(0).last, QDate(1, 6, 30));
    EXPECT_EQ(rule.containing(QDate(1, 3, 5)).startYear, 0);
    EXPECT_EQ(rule.containing(QDate(1, 9, 1)).startYear, 1);
}

TEST(DiaryKeys, TheDaysWhoseKeysFitTheDateField) {
    const DaySpan diaryDays{QDate(1900, 1, 1), QDate(9999, 12, 31)};
    const struct {
        const char* format;
        int width;
        DaySpan span;
        std::optional<DaySpan> keyed;
    } cases[] = {
        {"yyyy-MM-dd", 10, diaryDays, diaryDays},
        {"dd.MM.yyyy", 10, diaryDays, diaryDays},
        {"d.M.yyyy", 10, diaryDays, diaryDays},
        {"yyyy-MM-dd", 9, diaryDays, std::nullopt},
        {"dd.MM.yy", 10, diaryDays, DaySpan{{1900, 1, 1}, {1999, 12, 31}}}, // read back in the 1900s
        {"dd.MM", 10, diaryDays, DaySpan{{1900, 1, 1}, {1900, 12, 31}}},    // read back in 1900
        {"d MMMM yyyy", 10, diaryDays, std::nullopt},                       // "1 January 1900"
        {"d MMM yyyy", 10, diaryDays, std::nullopt},                        // "31 Dec 9999"
        {"d MMM yyyy", 11, diaryDays, diaryDays},
        {"yyyy-MM-dd", 10, {{-100, 6, 15}, {99999, 7, 4}}, DaySpan{{1, 1, 1}, {9999, 12, 31}}},
        {"yyyy-MM-dd", 10, {{2004, 3, 5}, {2004, 3, 4}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.width));
        RegionalSettings regional = Polish;
        regional.shortDateFormat = QString::fromLatin1(c.format);
        const std::optional<DaySpan> keyed = regional.keyedDays(c.span, c.width);
        ASSERT_EQ(keyed.has_value(), c.keyed.has_value());
        if (!keyed)
            continue;
        EXPECT_EQ(keyed->first, c.keyed->first);
        EXPECT_EQ(keyed->last, c.keyed->last);
        for (QDate end : {keyed->first, keyed->last}) {
            EXPECT_LE(regional.dateToStr(end).size(), c.width);
            EXPECT_EQ(regional.strToDate(regional.dateToStr(end)), end);
        }
    }
}
