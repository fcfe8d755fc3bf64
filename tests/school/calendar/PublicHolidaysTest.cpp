#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "school/calendar/PublicHolidays.h"

// Western (Gregorian) Easter Sundays 2000–2035, from the published tables of Easter dates.
TEST(PublicHolidays, EasterSundayOfTheYears2000To2035) {
    const char* const Easter[] = {
        "2000-04-23", "2001-04-15", "2002-03-31", "2003-04-20", "2004-04-11", "2005-03-27",
        "2006-04-16", "2007-04-08", "2008-03-23", "2009-04-12", "2010-04-04", "2011-04-24",
        "2012-04-08", "2013-03-31", "2014-04-20", "2015-04-05", "2016-03-27", "2017-04-16",
        "2018-04-01", "2019-04-21", "2020-04-12", "2021-04-04", "2022-04-17", "2023-04-09",
        "2024-03-31", "2025-04-20", "2026-04-05", "2027-03-28", "2028-04-16", "2029-04-01",
        "2030-04-21", "2031-04-13", "2032-03-28", "2033-04-17", "2034-04-09", "2035-03-25",
    };
    for (int year = 2000; year <= 2035; ++year)
        EXPECT_EQ(PublicHolidays::easterSunday(year), day(Easter[year - 2000])) << year;
    // The earliest and latest Easters of the Gregorian calendar's rule, and its years' ends.
    EXPECT_EQ(PublicHolidays::easterSunday(2285), day("2285-03-22"));
    EXPECT_EQ(PublicHolidays::easterSunday(2038), day("2038-04-25"));
    EXPECT_EQ(PublicHolidays::easterSunday(1583), day("1583-04-10"));
    EXPECT_FALSE(PublicHolidays::easterSunday(1582).isValid());
    EXPECT_FALSE(PublicHolidays::easterSunday(10000).isValid());
}

// The days of 2026 free from work, as the calendar of that year prints them.
TEST(PublicHolidays, TheYearsDaysWithTheirOfficialNames) {
    const struct {
        const char* date;
        PublicHoliday holiday;
        const char* name;
    } holidays2026[] = {
        {"2026-01-01", PublicHoliday::NewYear, "Nowy Rok"},
        {"2026-01-06", PublicHoliday::Epiphany, "Trzech Króli"},
        {"2026-04-05", PublicHoliday::EasterSunday, "Wielkanoc"},
        {"2026-04-06", PublicHoliday::EasterMonday, "Poniedziałek Wielkanocny"},
        {"2026-05-01", PublicHoliday::LabourDay, "Święto Pracy"},
        {"2026-05-03", PublicHoliday::ConstitutionDay, "Święto Konstytucji 3 Maja"},
        {"2026-05-24", PublicHoliday::Pentecost, "Zielone Świątki"},
        {"2026-06-04", PublicHoliday::CorpusChristi, "Boże Ciało"},
        {"2026-08-15", PublicHoliday::Assumption, "Wniebowzięcie Najświętszej Maryi Panny"},
        {"2026-11-01", PublicHoliday::AllSaints, "Wszystkich Świętych"},
        {"2026-11-11", PublicHoliday::IndependenceDay, "Święto Niepodległości"},
        {"2026-12-24", PublicHoliday::ChristmasEve, "Wigilia Bożego Narodzenia"},
        {"2026-12-25", PublicHoliday::Christmas, "Boże Narodzenie"},
        {"2026-12-26", PublicHoliday::SecondDayOfChristmas, "Drugi dzień Bożego Narodzenia"},
    };
    const std::vector<PublicHolidays::Dated> year = PublicHolidays::ofYear(2026);
    ASSERT_EQ(year.size(), std::size(holidays2026));
    for (size_t i = 0; i < year.size(); ++i) {
        const auto& expected = holidays2026[i];
        SCOPED_TRACE(expected.date);
        EXPECT_EQ(year[i].date, day(expected.date));
        EXPECT_EQ(year[i].holiday, expected.holiday);
        EXPECT_EQ(PublicHolidays::on(day(expected.date)), expected.holiday);
        EXPECT_EQ(PublicHolidays::name(expected.holiday), QString::fromUtf8(expected.name));
    }
    int holidaysInYear = 0;
    for (QDate date = day("2026-01-01"); date.year() == 2026; date = date.addDays(1))
        holidaysInYear += PublicHolidays::on(date) != PublicHoliday::None;
    EXPECT_EQ(holidaysInYear, 14);
}

// Epiphany became a day free from work in 2011, Christmas Eve in 2025.
TEST(PublicHolidays, EpiphanySince2011AndChristmasEveSince2025) {
    const struct {
        const char* date;
        PublicHoliday holiday;
    } cases[] = {
        {"2010-01-06", PublicHoliday::None},      {"2011-01-06", PublicHoliday::Epiphany},
        {"2024-12-24", PublicHoliday::None},      {"2025-12-24", PublicHoliday::ChristmasEve},
        {"2024-12-25", PublicHoliday::Christmas}, {"2019-06-20", PublicHoliday::CorpusChristi},
        {"2019-06-09", PublicHoliday::Pentecost}, {"2019-04-22", PublicHoliday::EasterMonday},
        {"2019-06-21", PublicHoliday::None},      {"2019-04-19", PublicHoliday::None}, // Good Friday
    };
    for (const auto& c : cases)
        EXPECT_EQ(PublicHolidays::on(day(c.date)), c.holiday) << c.date;
    EXPECT_EQ(PublicHolidays::ofYear(2010).size(), 12u);
    EXPECT_EQ(PublicHolidays::ofYear(2024).size(), 13u);
    EXPECT_EQ(PublicHolidays::on(QDate()), PublicHoliday::None);
}
