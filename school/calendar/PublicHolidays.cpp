#include "school/calendar/PublicHolidays.h"

namespace PublicHolidays {

QDate easterSunday(int year) {
    if (year < FirstYear || year > LastYear)
        return QDate();
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthDay = h + l - 7 * m + 114;
    return QDate(year, monthDay / 31, monthDay % 31 + 1);
}

std::vector<Dated> ofYear(int year) {
    const QDate easter = easterSunday(year);
    if (!easter.isValid())
        return {};
    std::vector<Dated> days;
    days.reserve(14);
    days.push_back({QDate(year, 1, 1), PublicHoliday::NewYear});
    if (year >= 2011)
        days.push_back({QDate(year, 1, 6), PublicHoliday::Epiphany});
    days.push_back({easter, PublicHoliday::EasterSunday});
    days.push_back({easter.addDays(1), PublicHoliday::EasterMonday});
    days.push_back({QDate(year, 5, 1), PublicHoliday::LabourDay});
    days.push_back({QDate(year, 5, 3), PublicHoliday::ConstitutionDay});
    days.push_back({easter.addDays(49), PublicHoliday::Pentecost});
    days.push_back({easter.addDays(60), PublicHoliday::CorpusChristi});
    days.push_back({QDate(year, 8, 15), PublicHoliday::Assumption});
    days.push_back({QDate(year, 11, 1), PublicHoliday::AllSaints});
    days.push_back({QDate(year, 11, 11), PublicHoliday::IndependenceDay});
    if (year >= 2025)
        days.push_back({QDate(year, 12, 24), PublicHoliday::ChristmasEve});
    days.push_back({QDate(year, 12, 25), PublicHoliday::Christmas});
    days.push_back({QDate(year, 12, 26), PublicHoliday::SecondDayOfChristmas});
    // Easter falls from 22 March to 25 April and so stays between 6 January and 1 May; Pentecost
    // (10 May to 13 June) and Corpus Christi (21 May to 24 June) between 3 May and 15 August.
    return days;
}

PublicHoliday on(QDate date) {
    if (!date.isValid())
        return PublicHoliday::None;
    for (const Dated& day : ofYear(date.year()))
        if (day.date == date)
            return day.holiday;
    return PublicHoliday::None;
}

QString name(PublicHoliday holiday) {
    switch (holiday) {
    case PublicHoliday::None:
        return QString();
    case PublicHoliday::NewYear:
        return QStringLiteral("Nowy Rok");
    case PublicHoliday::Epiphany:
        return QStringLiteral("Trzech Króli");
    case PublicHoliday::EasterSunday:
        return QStringLiteral("Wielkanoc");
    case PublicHoliday::EasterMonday:
        return QStringLiteral("Poniedziałek Wielkanocny");
    case PublicHoliday::LabourDay:
        return QStringLiteral("Święto Pracy");
    case PublicHoliday::ConstitutionDay:
        return QStringLiteral("Święto Konstytucji 3 Maja");
    case PublicHoliday::Pentecost:
        return QStringLiteral("Zielone Świątki");
    case PublicHoliday::CorpusChristi:
        return QStringLiteral("Boże Ciało");
    case PublicHoliday::Assumption:
        return QStringLiteral("Wniebowzięcie Najświętszej Maryi Panny");
    case PublicHoliday::AllSaints:
        return QStringLiteral("Wszystkich Świętych");
    case PublicHoliday::IndependenceDay:
        return QStringLiteral("Święto Niepodległości");
    case PublicHoliday::ChristmasEve:
        return QStringLiteral("Wigilia Bożego Narodzenia");
    case PublicHoliday::Christmas:
        return QStringLiteral("Boże Narodzenie");
    case PublicHoliday::SecondDayOfChristmas:
        return QStringLiteral("Drugi dzień Bożego Narodzenia");
    }
    return QString();
}

} // namespace PublicHolidays
