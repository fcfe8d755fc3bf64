#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "CalendarTestSupport.h"
#include "school/calendar/WinterHolidays.h"

namespace {

// A run of days off as the published calendar writes it.
struct Off {
    const char* first;
    const char* last; // nullptr: one day
    DayKind kind;
    const char* reason;
};

Off holiday(const char* date, const char* name) {
    return {date, nullptr, DayKind::PublicHoliday, name};
}

struct Expected {
    DayKind kind;
    QString reason;
};

// Every day from 1 September to 31 August: a weekday a school day and a Saturday or Sunday a weekend,
// unless a run of days off says otherwise; a later run in the list names its days in place of an
// earlier one (a holiday inside a break).
std::map<QDate, Expected> yearOf(int startYear, const std::vector<Off>& daysOff) {
    std::map<QDate, Expected> year;
    for (QDate date(startYear, 9, 1); date <= QDate(startYear + 1, 8, 31); date = date.addDays(1)) {
        if (date.dayOfWeek() == Qt::Saturday)
            year[date] = {DayKind::Weekend, QStringLiteral("Sobota")};
        else if (date.dayOfWeek() == Qt::Sunday)
            year[date] = {DayKind::Weekend, QStringLiteral("Niedziela")};
        else
            year[date] = {DayKind::SchoolDay, QString()};
    }
    for (const Off& off : daysOff) {
        const QDate last = day(off.last != nullptr ? off.last : off.first);
        for (QDate date = day(off.first); date <= last; date = date.addDays(1))
            year.at(date) = {off.kind, QString::fromUtf8(off.reason)};
    }
    return year;
}

void expectYear(const SchoolCalendar& calendar, const std::map<QDate, Expected>& year) {
    int wrong = 0;
    for (const auto& [date, expected] : year) {
        const CalendarDay found = calendar.day(date);
        if (found.kind == expected.kind && found.reason == expected.reason &&
            found.isSchoolDay() == expected.reason.isEmpty() &&
            calendar.isSchoolDay(date) == found.isSchoolDay())
            continue;
        ADD_FAILURE() << date.toString(Qt::ISODate).toStdString() << ": " << found.reason.toStdString()
                      << " (kind " << int(found.kind) << "), expected " << expected.reason.toStdString()
                      << " (kind " << int(expected.kind) << ")";
        if (++wrong == 10)
            return;
    }
}

// 2025/26 from the ministry's calendar of that school year: classes from Monday 1 September 2025 to
// Friday 26 June 2026, the Christmas break 22–31 December 2025, the Easter break 2–7 April 2026, the
// summer holidays 27 June – 31 August 2026, and the days free from work of the law (Christmas Eve free
// for the first time).
std::vector<Off> year2025(std::optional<Off> winter) {
    std::vector<Off> off = {
        holiday("2025-11-01", "Wszystkich Świętych"),
        holiday("2025-11-11", "Święto Niepodległości"),
        {"2025-12-22", "2025-12-31", DayKind::ChristmasBreak, "Przerwa świąteczna"},
        holiday("2025-12-24", "Wigilia Bożego Narodzenia"),
        holiday("2025-12-25", "Boże Narodzenie"),
        holiday("2025-12-26", "Drugi dzień Bożego Narodzenia"),
        holiday("2026-01-01", "Nowy Rok"),
        holiday("2026-01-06", "Trzech Króli"),
        {"2026-04-02", "2026-04-07", DayKind::EasterBreak, "Przerwa świąteczna"},
        holiday("2026-04-05", "Wielkanoc"),
        holiday("2026-04-06", "Poniedziałek Wielkanocny"),
        holiday("2026-05-01", "Święto Pracy"),
        holiday("2026-05-03", "Święto Konstytucji 3 Maja"),
        holiday("2026-05-24", "Zielone Świątki"),
        holiday("2026-06-04", "Boże Ciało"),
        {"2026-06-27", "2026-08-31", DayKind::SummerHolidays, "Wakacje"},
        holiday("2026-08-15", "Wniebowzięcie Najświętszej Maryi Panny"),
    };
    if (winter)
        off.push_back(*winter);
    return off;
}

// 2026/27 by the regulation's words, the school year's published first day (Tuesday 1 September
// 2026) and the law's holidays: Christmas break 23–31 December 2026, Easter break 25–30 March 2027
// (Easter 28 March), classes until Friday 25 June 2027, summer holidays 26 June – 31 August 2027.
std::vector<Off> year2026(std::optional<Off> winter) {
    std::vector<Off> off = {
        holiday("2026-11-01", "Wszystkich Świętych"),
        holiday("2026-11-11", "Święto Niepodległości"),
        {"2026-12-23", "2026-12-31", DayKind::ChristmasBreak, "Przerwa świąteczna"},
        holiday("2026-12-24", "Wigilia Bożego Narodzenia"),
        holiday("2026-12-25", "Boże Narodzenie"),
        holiday("2026-12-26", "Drugi dzień Bożego Narodzenia"),
        holiday("2027-01-01", "Nowy Rok"),
        holiday("2027-01-06", "Trzech Króli"),
        {"2027-03-25", "2027-03-30", DayKind::EasterBreak, "Przerwa świąteczna"},
        holiday("2027-03-28", "Wielkanoc"),
        holiday("2027-03-29", "Poniedziałek Wielkanocny"),
        holiday("2027-05-01", "Święto Pracy"),
        holiday("2027-05-03", "Święto Konstytucji 3 Maja"),
        holiday("2027-05-16", "Zielone Świątki"),
        holiday("2027-05-27", "Boże Ciało"),
        {"2027-06-26", "2027-08-31", DayKind::SummerHolidays, "Wakacje"},
        holiday("2027-08-15", "Wniebowzięcie Najświętszej Maryi Panny"),
    };
    if (winter)
        off.push_back(*winter);
    return off;
}

Off winter(const char* first, const char* last) {
    return {first, last, DayKind::WinterHolidays, "Ferie zimowe"};
}

} // namespace

// Every day of the school years 2025/26 and 2026/27 in three voivodeships of different terms, and with
// none chosen (no winter holidays known: those weeks are school days).
TEST(SchoolYearTable, EveryDayOfTwoSchoolYearsAsThePublishedCalendarsHaveIt) {
    const struct {
        const char* voivodeship; // nullptr: none chosen
        std::optional<Off> winter2026;
        std::optional<Off> winter2027;
    } cases[] = {
        {"mazowieckie", winter("2026-01-19", "2026-02-01"), winter("2027-02-01", "2027-02-14")},
        {"małopolskie", winter("2026-02-02", "2026-02-15"), winter("2027-02-15", "2027-02-28")},
        {"śląskie", winter("2026-02-16", "2026-03-01"), winter("2027-01-18", "2027-01-31")},
        {nullptr, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voivodeship != nullptr ? c.voivodeship : "no voivodeship");
        SchoolSettings settings;
        if (c.voivodeship != nullptr) {
            settings.voivodeship = Voivodeships::fromName(QString::fromUtf8(c.voivodeship));
            ASSERT_TRUE(settings.voivodeship.has_value());
        }
        const SchoolCalendar calendar(settings);
        expectYear(calendar, yearOf(2025, year2025(c.winter2026)));
        expectYear(calendar, yearOf(2026, year2026(c.winter2027)));
    }
}

// The ministry's terms of the winter holidays 2026 and 2027, voivodeship by voivodeship.
TEST(SchoolYearTable, WinterHolidaysOfAllSixteenVoivodeships) {
    const struct {
        const char* voivodeship;
        const char* first2026;
        const char* first2027;
    } terms[] = {
        {"dolnośląskie", "2026-02-02", "2027-01-18"},   {"kujawsko-pomorskie", "2026-02-02", "2027-02-15"},
        {"lubelskie", "2026-02-16", "2027-02-01"},      {"lubuskie", "2026-02-16", "2027-02-15"},
        {"łódzkie", "2026-02-02", "2027-01-18"},        {"małopolskie", "2026-02-02", "2027-02-15"},
        {"mazowieckie", "2026-01-19", "2027-02-01"},    {"opolskie", "2026-02-02", "2027-01-18"},
        {"podkarpackie", "2026-02-16", "2027-01-18"},   {"podlaskie", "2026-01-19", "2027-01-18"},
        {"pomorskie", "2026-01-19", "2027-02-01"},      {"śląskie", "2026-02-16", "2027-01-18"},
        {"świętokrzyskie", "2026-01-19", "2027-02-01"}, {"warmińsko-mazurskie", "2026-01-19", "2027-02-15"},
        {"wielkopolskie", "2026-02-16", "2027-02-15"},  {"zachodniopomorskie", "2026-02-02", "2027-02-15"},
    };
    ASSERT_EQ(std::size(terms), Voivodeships::all().size());
    for (size_t i = 0; i < std::size(terms); ++i) {
        const auto& term = terms[i];
        SCOPED_TRACE(term.voivodeship);
        const Voivodeship voivodeship = Voivodeships::all()[i];
        EXPECT_EQ(Voivodeships::name(voivodeship), QString::fromUtf8(term.voivodeship));
        const std::pair<int, const char*> years[] = {{2025, term.first2026}, {2026, term.first2027}};
        for (const auto& [startYear, first] : years) {
            const auto span = WinterHolidays::published(voivodeship, startYear);
            ASSERT_TRUE(span.has_value());
            EXPECT_EQ(span->first, day(first));
            EXPECT_EQ(span->last, day(first).addDays(13));
            const auto known = SchoolCalendar(inVoivodeship(voivodeship)).winterHolidays(startYear);
            ASSERT_TRUE(known.has_value());
            EXPECT_EQ(known->first, span->first);
        }
        // School years without a published table: nothing is made up.
        EXPECT_FALSE(WinterHolidays::published(voivodeship, 2024).has_value());
        EXPECT_FALSE(WinterHolidays::published(voivodeship, 2027).has_value());
    }
}
