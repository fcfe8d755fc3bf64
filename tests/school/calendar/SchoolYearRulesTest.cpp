#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "school/calendar/SchoolYearRules.h"

// The first day of classes as the published calendars give it: 1 September, unless it falls on a
// Friday, Saturday or Sunday.
TEST(SchoolYearRules, ClassesBeginOnTheFirstWeekdayOfSeptemberButNeverOnAFriday) {
    const struct {
        int year;
        const char* first;
        const char* why;
    } cases[] = {
        {2025, "2025-09-01", "a Monday"},
        {2026, "2026-09-01", "a Tuesday"},
        {2027, "2027-09-01", "a Wednesday"},
        {2022, "2022-09-01", "a Thursday"},
        {2023, "2023-09-04", "1 September a Friday"},
        {2017, "2017-09-04", "1 September a Friday"},
        {2018, "2018-09-03", "1 September a Saturday"},
        {2029, "2029-09-03", "1 September a Saturday"},
        {2019, "2019-09-02", "1 September a Sunday"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchoolYearRules::firstDayOfClasses(c.year), day(c.first)) << c.why;
}

// Classes end on the first Friday after 20 June; on the Wednesday before when Corpus Christi is the
// Thursday before that Friday (2019, when the ministry announced 19 June; 2030).
TEST(SchoolYearRules, ClassesEndOnTheFridayAfter20JuneOrOnTheWednesdayBeforeCorpusChristi) {
    const struct {
        int startYear;
        const char* last;
        const char* why;
    } cases[] = {
        {2025, "2026-06-26", "20 June a Saturday"},
        {2026, "2027-06-25", "20 June a Sunday"},
        {2022, "2023-06-23", "20 June a Tuesday"},
        {2019, "2020-06-26", "20 June a Saturday"},
        {2024, "2025-06-27", "20 June itself a Friday: the next one"},
        {2013, "2014-06-27", "20 June a Friday, Corpus Christi the day before it"},
        {2018, "2019-06-19", "Corpus Christi on Thursday 20 June"},
        {2029, "2030-06-19", "Corpus Christi on Thursday 20 June"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SchoolYearRules::lastDayOfClasses(c.startYear), day(c.last)) << c.why;
        const SchoolYear year = SchoolYearRules::classes(c.startYear);
        EXPECT_EQ(year.startYear, c.startYear);
        EXPECT_EQ(year.first, SchoolYearRules::firstDayOfClasses(c.startYear));
        EXPECT_EQ(year.last, day(c.last));
    }
}

// The school year of a day: the one whose classes began last on or before it.
TEST(SchoolYearRules, TheSchoolYearOfADayIsTheOneJustBegunOrJustEnded) {
    const struct {
        const char* day;
        int startYear;
        const char* first;
        const char* last;
    } cases[] = {
        {"2026-12-17", 2026, "2026-09-01", "2027-06-25"}, {"2026-09-01", 2026, "2026-09-01", "2027-06-25"},
        {"2026-08-31", 2025, "2025-09-01", "2026-06-26"}, // the summer holidays: the year just ended
        {"2026-06-27", 2025, "2025-09-01", "2026-06-26"}, {"2026-01-01", 2025, "2025-09-01", "2026-06-26"},
        {"2023-09-02", 2022, "2022-09-01", "2023-06-23"}, // before classes began on Monday 4 September
        {"2023-09-04", 2023, "2023-09-04", "2024-06-21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const SchoolYear year = SchoolYearRules::classesContaining(day(c.day));
        EXPECT_EQ(year.startYear, c.startYear);
        EXPECT_EQ(year.first, day(c.first));
        EXPECT_EQ(year.last, day(c.last));
    }
}

// The breaks of the published calendars: 23–31 December, from Monday 22 December when the 23rd is a
// Tuesday (2014/15 and 2025/26 both say 22–31 December); Thursday before Easter to Tuesday after.
TEST(SchoolYearRules, ChristmasAndEasterBreaks) {
    const struct {
        int year;
        const char* first;
    } christmas[] = {
        {2025, "2025-12-22"}, {2014, "2014-12-22"}, {2026, "2026-12-23"},
        {2024, "2024-12-23"}, {2019, "2019-12-23"}, {2022, "2022-12-23"},
    };
    for (const auto& c : christmas) {
        const DaySpan span = SchoolYearRules::christmasBreak(c.year);
        EXPECT_EQ(span.first, day(c.first)) << c.year;
        EXPECT_EQ(span.last, QDate(c.year, 12, 31));
    }
    const struct {
        int year;
        const char* first;
        const char* last;
    } easter[] = {
        {2026, "2026-04-02", "2026-04-07"},
        {2027, "2027-03-25", "2027-03-30"},
        {2020, "2020-04-09", "2020-04-14"},
        {2019, "2019-04-18", "2019-04-23"},
    };
    for (const auto& c : easter) {
        const DaySpan span = SchoolYearRules::easterBreak(c.year);
        EXPECT_EQ(span.first, day(c.first)) << c.year;
        EXPECT_EQ(span.last, day(c.last)) << c.year;
    }
}
