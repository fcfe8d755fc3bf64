#pragma once

#include <array>
#include <vector>

#include <QDate>
#include <QString>

// The days free from work by Polish law (the act on days free from work of 1951 as amended): the
// fixed ones, those that follow Easter, Epiphany from 2011 on and Christmas Eve from 2025 on.
enum class PublicHoliday : unsigned char {
    None,
    NewYear,              // 1 January
    Epiphany,             // 6 January, from 2011
    EasterSunday,         // Easter
    EasterMonday,         // Easter + 1
    LabourDay,            // 1 May
    ConstitutionDay,      // 3 May
    Pentecost,            // Easter + 49, a Sunday
    CorpusChristi,        // Easter + 60, a Thursday
    Assumption,           // 15 August
    AllSaints,            // 1 November
    IndependenceDay,      // 11 November
    ChristmasEve,         // 24 December, from 2025
    Christmas,            // 25 December
    SecondDayOfChristmas, // 26 December
};

namespace PublicHolidays {

// The years whose holidays are computed: Easter by the Gregorian rule needs a Gregorian year, and
// diary dates have four-digit years. Outside them no day is a holiday.
constexpr int FirstYear = 1583;
constexpr int LastYear = 9999;

// Easter Sunday of the Gregorian calendar (the anonymous Gregorian algorithm of Meeus, Jones and
// Butcher); an invalid date outside FirstYear..LastYear.
QDate easterSunday(int year);

struct Dated {
    QDate date;
    PublicHoliday holiday;
};
// The year's holidays in date order (12 to 14 of them).
std::vector<Dated> ofYear(int year);

// The holiday on that day, None on any other day.
PublicHoliday on(QDate date);

// The official Polish name: "Nowy Rok", "Trzech Króli", "Wielkanoc", "Poniedziałek Wielkanocny",
// "Święto Pracy", "Święto Konstytucji 3 Maja", "Zielone Świątki", "Boże Ciało", "Wniebowzięcie
// Najświętszej Maryi Panny", "Wszystkich Świętych", "Święto Niepodległości", "Wigilia Bożego
// Narodzenia", "Boże Narodzenie", "Drugi dzień Bożego Narodzenia"; "" for None.
QString name(PublicHoliday holiday);

} // namespace PublicHolidays
