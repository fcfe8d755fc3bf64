#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

namespace {

SchoolSettings mazowieckieWith(std::vector<OwnDayOff> ownDaysOff, std::vector<QDate> winterStarts = {}) {
    SchoolSettings settings = inVoivodeship(Voivodeship::Mazowieckie);
    settings.ownDaysOff = std::move(ownDaysOff);
    settings.winterHolidayStarts = std::move(winterStarts);
    return settings;
}

} // namespace

// The reminder's last day: the next day with classes, across holidays, breaks and the pupil's days off.
TEST(SchoolCalendar, NextSchoolDaySkipsEveryDayOffItKnows) {
    const SchoolCalendar none;
    const SchoolCalendar mazowieckie(inVoivodeship(Voivodeship::Mazowieckie));
    const SchoolCalendar withOwnDay(mazowieckieWith({{day("2026-11-12"), QStringLiteral("Wycieczka")}}));
    const struct {
        const SchoolCalendar* calendar;
        const char* today;
        const char* next;
        const char* why;
    } cases[] = {
        {&none, "2026-11-10", "2026-11-12", "Tuesday before Independence Day"},
        {&mazowieckie, "2026-11-10", "2026-11-12", "Tuesday before Independence Day"},
        {&withOwnDay, "2026-11-10", "2026-11-13", "the Thursday after it a trip"},
        {&none, "2026-12-18", "2026-12-21", "Friday: Monday"},
        {&none, "2026-12-22", "2027-01-04", "across the Christmas break and New Year's Day"},
        {&none, "2027-01-05", "2027-01-07", "across Epiphany"},
        {&mazowieckie, "2027-01-29", "2027-02-15", "Friday before the winter holidays 1–14 February"},
        {&none, "2027-01-29", "2027-02-01", "the same Friday: no winter holidays known"},
        {&mazowieckie, "2027-02-07", "2027-02-15", "a Sunday inside the winter holidays"},
        {&none, "2027-03-24", "2027-03-31", "across the Easter break"},
        {&none, "2027-04-30", "2027-05-04", "across 1 and 3 May"},
        {&none, "2027-05-26", "2027-05-28", "across Corpus Christi"},
        {&none, "2027-06-25", "2027-09-01", "the last day of classes: the first of the next year"},
        {&none, "2027-07-14", "2027-09-01", "in the summer holidays"},
        {&none, "2004-03-05", "2004-03-08", "a Friday of a year without any of these"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.calendar->nextSchoolDay(day(c.today)), day(c.next)) << c.today << ": " << c.why;
}

// A calendar click on a day without an entry: public holidays never take the plan's lessons; with a
// voivodeship no day off of any kind does; without one the old rule holds, plus the public holidays.
TEST(SchoolCalendar, PrefillOnHolidaysWithAndWithoutAVoivodeship) {
    const SchoolCalendar none;
    const SchoolCalendar mazowieckie(mazowieckieWith({{day("2026-10-14"), QString()}}));
    const struct {
        const char* date;
        bool withoutVoivodeship;
        bool withVoivodeship;
        const char* why;
    } cases[] = {
        {"2026-11-11", false, false, "Independence Day, a Wednesday"},
        {"2027-05-27", false, false, "Corpus Christi"},
        {"2027-03-29", false, false, "Easter Monday"},
        {"2027-01-06", false, false, "Epiphany"},
        {"2026-12-24", false, false, "Christmas Eve: a holiday, and in the old rule's days"},
        {"2026-07-15", false, false, "summer holidays: the old rule's July"},
        {"2027-02-01", true, false, "the first day of the winter holidays in mazowieckie"},
        {"2026-12-23", true, false, "the Christmas break's first day, before the old rule's 24th"},
        {"2027-03-25", true, false, "the Easter break"},
        {"2026-10-14", true, false, "the pupil's own day off"},
        {"2026-11-14", true, false, "a Saturday"},
        {"2026-09-01", true, true, "the first day of classes"},
        {"2027-01-04", true, true, "the first day after the Christmas break"},
        {"2027-06-25", true, true, "the last day of classes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + ": " + c.why);
        EXPECT_EQ(none.prefillsLessons(day(c.date)), c.withoutVoivodeship);
        EXPECT_EQ(mazowieckie.prefillsLessons(day(c.date)), c.withVoivodeship);
    }
}

// The pupil's days off: the name given, else "Dzień wolny od zajęć"; a public holiday keeps its own
// name; a day off may be a Saturday (a trip) or lie in a break.
TEST(SchoolCalendar, OwnDaysOffAreNamedAsThePupilNamedThem) {
    const SchoolCalendar calendar(mazowieckieWith({
        {day("2026-10-14"), QStringLiteral("Dzień Edukacji Narodowej")},
        {day("2026-11-10"), QString()},
        {day("2026-11-11"), QStringLiteral("Apel")},
        {day("2026-11-21"), QStringLiteral("Wycieczka do Krakowa")},
        {day("2027-02-03"), QStringLiteral("Obóz")},
    }));
    const struct {
        const char* date;
        DayKind kind;
        const char* reason;
    } cases[] = {
        {"2026-10-14", DayKind::OwnDayOff, "Dzień Edukacji Narodowej"},
        {"2026-11-10", DayKind::OwnDayOff, "Dzień wolny od zajęć"},
        {"2026-11-11", DayKind::PublicHoliday, "Święto Niepodległości"},
        {"2026-11-21", DayKind::OwnDayOff, "Wycieczka do Krakowa"},
        {"2027-02-03", DayKind::OwnDayOff, "Obóz"},
        {"2026-10-15", DayKind::SchoolDay, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const CalendarDay found = calendar.day(day(c.date));
        EXPECT_EQ(found.kind, c.kind);
        EXPECT_EQ(found.reason, QString::fromUtf8(c.reason));
    }
    // Without a voivodeship the days off still count for the reminder, not for the pre-fill.
    SchoolSettings none = calendar.settings();
    none.voivodeship.reset();
    EXPECT_EQ(SchoolCalendar(none).nextSchoolDay(day("2026-11-09")), day("2026-11-12"));
    EXPECT_TRUE(SchoolCalendar(none).prefillsLessons(day("2026-11-10")));
}

// A school year without a published table: the two weeks from the Monday the pupil typed, with a
// voivodeship chosen; without one, nothing.
TEST(SchoolCalendar, TypedWinterHolidaysForAYearWithoutTable) {
    const SchoolCalendar calendar(mazowieckieWith({}, {day("2028-01-17")}));
    ASSERT_TRUE(calendar.winterHolidays(2027).has_value());
    EXPECT_EQ(calendar.winterHolidays(2027)->first, day("2028-01-17"));
    EXPECT_EQ(calendar.winterHolidays(2027)->last, day("2028-01-30"));
    EXPECT_FALSE(calendar.winterHolidays(2028).has_value());
    EXPECT_TRUE(calendar.isSchoolDay(day("2028-01-14")));
    EXPECT_EQ(calendar.day(day("2028-01-17")).reason, QStringLiteral("Ferie zimowe"));
    EXPECT_EQ(calendar.day(day("2028-01-30")).kind, DayKind::WinterHolidays);
    EXPECT_TRUE(calendar.isSchoolDay(day("2028-01-31")));
    EXPECT_EQ(calendar.nextSchoolDay(day("2028-01-14")), day("2028-01-31"));
    // The published table wins in its own years.
    EXPECT_EQ(SchoolCalendar(mazowieckieWith({}, {day("2027-01-18")})).winterHolidays(2026)->first,
              day("2027-02-01"));

    SchoolSettings none = calendar.settings();
    none.voivodeship.reset();
    EXPECT_FALSE(SchoolCalendar(none).winterHolidays(2027).has_value());
    EXPECT_TRUE(SchoolCalendar(none).isSchoolDay(day("2028-01-17")));
}

// The averages' default school year, and copies of a calendar answering alike.
TEST(SchoolCalendar, ClassesOfTheSchoolYearAndCopies) {
    const SchoolYear year = SchoolCalendar::classesContaining(day("2026-12-17"));
    EXPECT_EQ(year.startYear, 2026);
    EXPECT_EQ(year.first, day("2026-09-01"));
    EXPECT_EQ(year.last, day("2027-06-25"));

    SchoolCalendar original(mazowieckieWith({{day("2026-10-14"), QStringLiteral("Dyrektorski")}}));
    EXPECT_EQ(original.day(day("2026-10-14")).reason, QStringLiteral("Dyrektorski")); // a year kept
    const SchoolCalendar copy(original);
    SchoolCalendar assigned;
    assigned = original;
    SchoolCalendar moved(std::move(original));
    const SchoolCalendar* const calendars[] = {&copy, &assigned, &moved};
    for (const SchoolCalendar* calendar : calendars) {
        EXPECT_EQ(calendar->day(day("2026-10-14")).reason, QStringLiteral("Dyrektorski"));
        EXPECT_EQ(calendar->day(day("2027-02-01")).kind, DayKind::WinterHolidays);
    }
}

// Far from today: weekends only outside the computed years, a school day for an invalid date.
TEST(SchoolCalendar, OutsideTheComputedYearsOnlyWeekendsAreDaysOff) {
    const SchoolCalendar calendar(inVoivodeship(Voivodeship::Opolskie));
    EXPECT_TRUE(calendar.isSchoolDay(day("1500-01-01"))); // a Monday (proleptic Gregorian)
    EXPECT_EQ(calendar.day(day("1500-01-06")).reason, QStringLiteral("Sobota"));
    EXPECT_EQ(calendar.day(day("1600-01-01")).reason, QStringLiteral("Nowy Rok"));
    EXPECT_EQ(calendar.day(day("9999-12-25")).reason, QStringLiteral("Boże Narodzenie"));
    EXPECT_TRUE(calendar.day(QDate()).isSchoolDay());
    EXPECT_EQ(calendar.day(QDate()).reason, QString());
    EXPECT_FALSE(calendar.nextSchoolDay(QDate()).isValid());
}
