#include <gtest/gtest.h>

#include "diary/Reminders.h"
#include "school/calendar/SchoolCalendar.h"
#include "support/TestDiary.h"

namespace {

// The reminder's days as `Vardel --remind` takes them: up to the school calendar's next school day.
QStringList remindersOn(const DiaryTable& table, QDate today,
                        const SchoolCalendar& calendar = SchoolCalendar()) {
    return Reminders::lines(today, calendar.nextSchoolDay(today),
                            DiaryStats::everyDay(table, RegionalSettings::polishDefaults()));
}

} // namespace

// 1 March 2004 is a Monday. Every day from the Sunday before to the Tuesday after next has a test
// named after its day of the month.
TEST(Reminders, EachDayOfTheWeekRemindsOfTodayUpToTheNextSchoolDay) {
    const DiaryTable table = tableOf({{"2004-03-09", {}, "M9"},
                                      {"2004-02-29", {}, "M29"},
                                      {"2004-03-01", {}, "M1"},
                                      {"2004-03-02", {}, "M2"},
                                      {"2004-03-03", {}, "M3"},
                                      {"2004-03-04", {}, "M4"},
                                      {"2004-03-05", {}, "M5"},
                                      {"2004-03-06", {}, "M6"},
                                      {"2004-03-07", {}, "M7"},
                                      {"2004-03-08", {}, "M8"}});
    const struct {
        QDate today;
        QDate lastDay;
        const char* lines[4];
    } cases[] = {
        {{2004, 3, 1}, {2004, 3, 2}, {"Dziś: sprawdzian – M1", "Jutro: sprawdzian – M2"}},
        {{2004, 3, 2}, {2004, 3, 3}, {"Dziś: sprawdzian – M2", "Jutro: sprawdzian – M3"}},
        {{2004, 3, 3}, {2004, 3, 4}, {"Dziś: sprawdzian – M3", "Jutro: sprawdzian – M4"}},
        {{2004, 3, 4}, {2004, 3, 5}, {"Dziś: sprawdzian – M4", "Jutro: sprawdzian – M5"}},
        {{2004, 3, 5},
         {2004, 3, 8},
         {"Dziś: sprawdzian – M5", "Jutro: sprawdzian – M6", "Niedziela: sprawdzian – M7",
          "Poniedziałek: sprawdzian – M8"}},
        {{2004, 3, 6},
         {2004, 3, 8},
         {"Dziś: sprawdzian – M6", "Jutro: sprawdzian – M7", "Poniedziałek: sprawdzian – M8"}},
        {{2004, 3, 7}, {2004, 3, 8}, {"Dziś: sprawdzian – M7", "Jutro: sprawdzian – M8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(SchoolCalendar().nextSchoolDay(c.today), c.lastDay);
        QStringList expected;
        for (const char* line : c.lines)
            if (line != nullptr)
                expected << QString::fromUtf8(line);
        EXPECT_EQ(remindersOn(table, c.today), expected);
    }
}

TEST(Reminders, ADaysTestComesBeforeItsQuizzesAndBlankFieldsHoldNone) {
    const DiaryTable table = tableOf({
        {"2004-12-31", {}, "", "  Fizyka  ", " Język polski"},
        {"2004-12-30", {}, "Historia"},                         // the day before: past
        {"2005-01-04", {}, "Chemia"},                           // after the next school day
        {"2005-01-03", {}, "  Matematyka ", "   ", "Biologia"}, // the Monday after a Friday
        {"2005-01-01", {}, "    ", "", "   "},                  // blanks only
        {"2005-01-02", {}, "", "", "Żółć gęślą"},
    });
    EXPECT_EQ(SchoolCalendar().nextSchoolDay(QDate(2004, 12, 31)), QDate(2005, 1, 3));
    EXPECT_EQ(remindersOn(table, QDate(2004, 12, 31)),
              strings({"Dziś: kartkówka – Fizyka", "Dziś: kartkówka – Język polski",
                       "Niedziela: kartkówka – Żółć gęślą", "Poniedziałek: sprawdzian – Matematyka",
                       "Poniedziałek: kartkówka – Biologia"}));
    // The dash between kind and subject is an en dash, one character.
    EXPECT_EQ(remindersOn(table, QDate(2005, 1, 4)).value(0),
              QStringLiteral("Dziś: sprawdzian \u2013 Chemia"));
    EXPECT_TRUE(
        remindersOn(table, QDate(2005, 1, 1)).contains(QStringLiteral("Jutro: kartkówka – Żółć gęślą")));
    EXPECT_TRUE(remindersOn(tableOf({{"2004-12-30", {}, "Historia"}, {"2005-01-05", {}, "Chemia"}}),
                            QDate(2004, 12, 31))
                    .isEmpty());
}

// Tuesday 10 November 2026: Independence Day on Wednesday, so the reminder reaches Thursday and names
// it; Friday stays out.
TEST(Reminders, AcrossAHolidayTheNextSchoolDayIsNamedByItsWeekday) {
    const DiaryTable table = tableOf({{"2026-11-10", {}, "Polski"},
                                      {"2026-11-11", {}, "", "Muzyka"},
                                      {"2026-11-12", {}, "Matematyka"},
                                      {"2026-11-13", {}, "Chemia"}});
    EXPECT_EQ(remindersOn(table, QDate(2026, 11, 10)),
              strings({"Dziś: sprawdzian – Polski", "Jutro: kartkówka – Muzyka",
                       "Czwartek: sprawdzian – Matematyka"}));
}

// Friday 29 January 2027 before the winter holidays of mazowieckie (1–14 February): the reminder covers
// them up to Monday 15 February. Without a voivodeship it stops at Monday 1 February.
TEST(Reminders, AcrossTheWinterHolidaysOfTheVoivodeship) {
    const DiaryTable table = tableOf({{"2027-01-29", {}, "Historia"},
                                      {"2027-02-01", {}, "", "Biologia"},
                                      {"2027-02-15", {}, "Fizyka"},
                                      {"2027-02-16", {}, "Chemia"}});
    SchoolSettings mazowieckie;
    mazowieckie.voivodeship = Voivodeship::Mazowieckie;
    EXPECT_EQ(remindersOn(table, QDate(2027, 1, 29), SchoolCalendar(mazowieckie)),
              strings({"Dziś: sprawdzian – Historia", "Poniedziałek: kartkówka – Biologia",
                       "Poniedziałek: sprawdzian – Fizyka"}));
    EXPECT_EQ(remindersOn(table, QDate(2027, 1, 29)),
              strings({"Dziś: sprawdzian – Historia", "Poniedziałek: kartkówka – Biologia"}));
}
