#pragma once

// The Polish school year as the pupil lives it: for any date, whether classes are held and, if not,
// why. Everything is computed from rules, never listed by year, except the winter holidays of the
// published tables (WinterHolidays.h):
//
// - public holidays of Polish law, Easter computed (PublicHolidays.h);
// - classes from the first weekday of September to the first Friday after 20 June, the Christmas and
//   Easter breaks (SchoolYearRules.h), and the summer holidays between one school year's last day of
//   classes and the next one's first;
// - the winter holidays of the pupil's voivodeship (SchoolSettings.h): the published table's two weeks,
//   or for another school year the two weeks from the first day the pupil typed;
// - the pupil's own days off.
//
// The windows and the command line only call it:
//
//   SchoolCalendar calendar(SchoolSettings::read(SchoolSettings::path(folder)));
//   calendar.day(date)                  the calendar's mark and hint: kind and Polish name of the day off
//   calendar.prefillsLessons(date)      a calendar click on a day without an entry loads the plan or not
//   calendar.nextSchoolDay(today)       the last day the reminder covers
//   SchoolCalendar::classesContaining(date)  the averages' school year when the pupil set none
//
// A calendar computes a calendar year's days the first time one of them is asked for and keeps them,
// so that painting a month asks nothing twice; one calendar is used from one thread at a time.

#include <map>
#include <optional>

#include <QDate>
#include <QHash>
#include <QString>

#include "diary/SchoolYear.h"
#include "platform/RegionalSettings.h"
#include "school/calendar/PublicHolidays.h"
#include "school/calendar/SchoolSettings.h"

// Why a day has no classes. A day that is several at once is named by the first of: a public holiday,
// the pupil's own day off, a break or holidays, a weekend (Saturday 15 August in the summer holidays is
// the Assumption; a Saturday in the Christmas break is the break).
enum class DayKind : unsigned char {
    SchoolDay,
    Weekend,        // "Sobota", "Niedziela"
    PublicHoliday,  // the holiday's name, PublicHolidays::name
    SummerHolidays, // "Wakacje"
    ChristmasBreak, // "Przerwa świąteczna"
    EasterBreak,    // "Przerwa świąteczna"
    WinterHolidays, // "Ferie zimowe"
    OwnDayOff,      // the name the pupil gave, else "Dzień wolny od zajęć"
};

struct CalendarDay {
    DayKind kind = DayKind::SchoolDay;
    PublicHoliday holiday = PublicHoliday::None; // for DayKind::PublicHoliday
    QString reason;                              // the Polish name of the day off; "" on a school day

    bool isSchoolDay() const { return kind == DayKind::SchoolDay; }
};

class SchoolCalendar {
public:
    explicit SchoolCalendar(SchoolSettings settings = {});
    SchoolCalendar(const SchoolCalendar& other);
    SchoolCalendar& operator=(const SchoolCalendar& other);
    SchoolCalendar(SchoolCalendar&& other) noexcept;
    SchoolCalendar& operator=(SchoolCalendar&& other) noexcept;

    const SchoolSettings& settings() const { return m_settings; }

    // The day with its reason. An invalid date is a school day without a reason; outside the years
    // PublicHolidays computes only weekends are days off.
    CalendarDay day(QDate date) const;
    bool isSchoolDay(QDate date) const;

    // The winter holidays of a school year (by the year it begins in): the table's for the chosen
    // voivodeship, else the two weeks from the typed start that falls in that school year. None
    // without a voivodeship.
    std::optional<DaySpan> winterHolidays(int startYear) const;

    // Whether a calendar click on a day without an entry fills its subjects from the lesson plan. A
    // public holiday never. With a voivodeship chosen, only a school day (no day off of any kind, the
    // weekend included). With none, the old rule (isSchoolHoliday: July, August, 1 January, 24 to 31
    // December take no lessons) and the public holidays besides.
    bool prefillsLessons(QDate date) const;

    // The first school day after `day`: the last day the reminder covers. Every day off this calendar
    // knows is skipped (without a voivodeship it knows no winter holidays). On Tuesday 10 November
    // 2026 it is Thursday the 12th.
    QDate nextSchoolDay(QDate day) const;

    // The first and last day of classes of the school year that began last on or before the day.
    static SchoolYear classesContaining(QDate day);

private:
    struct Year {
        qint64 firstDay; // Julian day of 1 January
        int days;
        unsigned char codes[366]; // DayKind in the low 4 bits, PublicHoliday in the high 4
    };

    const Year& year(int number) const;
    Year computeYear(int number) const;
    unsigned char codeOf(QDate date) const;

    SchoolSettings m_settings;
    QHash<qint64, QString> m_ownNames; // by Julian day
    mutable std::map<int, Year> m_years;
    mutable const Year* m_recent = nullptr;
};
