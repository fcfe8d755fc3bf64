#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "diary/Reminders.h"
#include "school/calendar/SchoolCalendar.h"
#include "support/TestDiary.h"
#include "support/TestFiles.h"

namespace {

// The reminder's days as `Vardel --remind` takes them: from `first` (today, or tomorrow in the
// evening) up to the school calendar's next school day after it.
QStringList remindersOn(const DiaryTable& table, QDate today,
                        const SchoolCalendar& calendar = SchoolCalendar(), QDate first = QDate()) {
    if (!first.isValid())
        first = today;
    return Reminders::inDateOrder(
        {Reminders::lines(today, first, calendar.nextSchoolDay(first),
                          DiaryStats::everyDay(table, RegionalSettings::polishDefaults()))});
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

// The evening begins on the hour: from it on the reminder starts with tomorrow.
TEST(Reminders, FromTheEveningsHourOnTheFirstDayIsTomorrow) {
    const QDate friday(2004, 3, 5);
    const struct {
        const char* time;
        int hour;
        QDate first;
    } cases[] = {
        {"00:00:00", 18, friday},
        {"07:30:00", 18, friday},
        {"17:59:59", 18, friday},
        {"18:00:00", 18, friday.addDays(1)},
        {"18:00:01", 18, friday.addDays(1)},
        {"23:59:59", 18, friday.addDays(1)},
        {"19:59:00", 20, friday},
        {"20:00:00", 20, friday.addDays(1)},
        {"12:00:00", 12, friday.addDays(1)},
        {"11:59:59", 12, friday},
        {"22:30:00", 23, friday},
        {"23:00:00", 23, friday.addDays(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " from " + std::to_string(c.hour));
        EXPECT_EQ(
            Reminders::firstDay(QDateTime(friday, QTime::fromString(QString::fromLatin1(c.time))), c.hour),
            c.first);
    }
    // New Year's Eve in the evening: the first day is in the next year.
    EXPECT_EQ(Reminders::firstDay(QDateTime(QDate(2004, 12, 31), QTime(21, 0)), 18), QDate(2005, 1, 1));
}

// An evening's reminder names its days as seen from today: tomorrow is "Jutro", today's tests are
// over and left out, and it reaches the first school day after tomorrow.
TEST(Reminders, AnEveningsLinesStartWithTomorrowAndKeepTheirNames) {
    const DiaryTable table = tableOf({{"2004-03-03", {}, "Środa"},
                                      {"2004-03-04", {}, "Czwartek", "Kartkówka"},
                                      {"2004-03-05", {}, "Piątek"},
                                      {"2004-03-06", {}, "", "Sobota"},
                                      {"2004-03-08", {}, "Poniedziałek"},
                                      {"2004-03-09", {}, "Wtorek"}});
    const struct {
        QDate today;
        const char* lines[4];
    } cases[] = {
        // Wednesday evening: Thursday and Friday, the next school day after it; Wednesday's is over.
        {{2004, 3, 3},
         {"Jutro: sprawdzian – Czwartek", "Jutro: kartkówka – Kartkówka", "Piątek: sprawdzian – Piątek"}},
        // Thursday evening: Friday up to Monday, the weekend too.
        {{2004, 3, 4},
         {"Jutro: sprawdzian – Piątek", "Sobota: kartkówka – Sobota",
          "Poniedziałek: sprawdzian – Poniedziałek"}},
        // Friday evening: Saturday up to Monday.
        {{2004, 3, 5}, {"Jutro: kartkówka – Sobota", "Poniedziałek: sprawdzian – Poniedziałek"}},
        // Sunday evening: Monday and Tuesday.
        {{2004, 3, 7}, {"Jutro: sprawdzian – Poniedziałek", "Wtorek: sprawdzian – Wtorek"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        QStringList expected;
        for (const char* line : c.lines)
            if (line != nullptr)
                expected << QString::fromUtf8(line);
        EXPECT_EQ(remindersOn(table, c.today, SchoolCalendar(), c.today.addDays(1)), expected);
    }
}

// The hour lives in the settings file as [Przypomnienie] Godzina; anything but an hour the window
// offers means the default, and storing it leaves the file's other lines as they were.
TEST(Reminders, TheEveningsHourIsReadFromItsOwnKeyOfTheSettingsFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Ustawienia.ini"));
    EXPECT_EQ(Reminders::eveningHour(file), Reminders::DefaultEveningHour); // no file
    const QByteArray others = "[Vardel - Menu]\r\nAutostart=1\r\n[Pomoc - Vardel]\r\nDymki=1\r\n";
    const struct {
        const char* stored; // nullptr: no key
        int hour;
    } cases[] = {
        {nullptr, 18}, {"20", 20},  {"12", 12},  {"23", 23},    {" 21 ", 21}, {"019", 19},        {"11", 18},
        {"24", 18},    {"-20", 18}, {"+20", 18}, {"20:00", 18}, {"", 18},     {"dwudziesta", 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "no key" : c.stored);
        QByteArray content = others;
        if (c.stored != nullptr)
            content += QByteArray("[Przypomnienie]\r\nGodzina=") + c.stored + "\r\n";
        writeFileBytes(file, content);
        EXPECT_EQ(Reminders::eveningHour(file), c.hour);
    }
    writeFileBytes(file, others);
    Reminders::storeEveningHour(21, file);
    EXPECT_EQ(readFileBytes(file), others + "[Przypomnienie]\r\nGodzina=21\r\n");
    EXPECT_EQ(Reminders::eveningHour(file), 21);
    Reminders::storeEveningHour(19, file);
    EXPECT_EQ(readFileBytes(file), others + "[Przypomnienie]\r\nGodzina=19\r\n");
}

// Lines of several kinds in one order: by day, a day's lines of the first list before the second's.
TEST(Reminders, LinesOfSeveralKindsComeByDayEachKindInItsOrder) {
    const QDate monday(2004, 3, 1);
    const std::vector<Reminders::DayLine> tests = {{monday, QStringLiteral("t1")},
                                                   {monday, QStringLiteral("t2")},
                                                   {monday.addDays(2), QStringLiteral("t3")}};
    const std::vector<Reminders::DayLine> homework = {{monday.addDays(1), QStringLiteral("h1")},
                                                      {monday, QStringLiteral("h2")},
                                                      {monday.addDays(2), QStringLiteral("h3")},
                                                      {monday, QStringLiteral("h4")}};
    EXPECT_EQ(Reminders::inDateOrder({tests, homework}), strings({"t1", "t2", "h2", "h4", "h1", "t3", "h3"}));
    EXPECT_EQ(Reminders::inDateOrder({homework, tests}), strings({"h2", "h4", "t1", "t2", "h1", "h3", "t3"}));
    EXPECT_EQ(Reminders::inDateOrder({{}, {}}), QStringList());
}
