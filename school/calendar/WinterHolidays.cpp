#include "school/calendar/WinterHolidays.h"

namespace WinterHolidays {

namespace {

using V = Voivodeship;

constexpr unsigned bit(Voivodeship voivodeship) {
    return 1u << static_cast<int>(voivodeship);
}

// One term of a school year's winter holidays: its first day (a Monday) and the voivodeships that
// have it, one bit each. Each school year's terms name all sixteen voivodeships once.
struct Term {
    int startYear;
    int year, month, day;
    unsigned voivodeships;
};

// The terms as the minister publishes them under the regulation on the organisation of the school
// year (§ 3 ust. 1 pkt 2), three a year since 2025/26 (four before). Sources:
//
// 2025/26: "Ferie zimowe 2026: województwa [TERMINY]", edukacja.infor.pl,
//   https://edukacja.infor.pl/szkola/7492409,ferie-zimowe-2026-ktore-wojewodztwa-terminy.html
//   and "Kiedy są ferie zimowe 2026? Ministerstwo podało terminy dla wszystkich województw",
//   forsal.pl, https://forsal.pl/kraj/aktualnosci/artykuly/10585746,kiedy-sa-ferie-zimowe-2026-
//   ministerstwo-podalo-terminy-dla-wszystkich-wojewodztw-jakie-zmiany-w-2026-roku-harmonogram-
//   mazowieckie-warszawa-dolnoslaskie-wielkopolskie-pomorskie-lubelskie.html
//   19 January – 1 February, 2–15 February, 16 February – 1 March 2026.
// 2026/27: "Kalendarz ferii zimowych 2027", kalbi.pl, https://www.kalbi.pl/ferie-zimowe-2027
//   and "Od stycznia do końca lutego 2027: kiedy twoje dziecko będzie miało ferie zimowe",
//   upday.com, https://www.upday.com/pl/news/od-stycznia-do-konca-lutego-2027-kiedy-twoje-dziecko-
//   bedzie-mialo-ferie-zimowe/yhhmd2m
//   18–31 January, 1–14 February, 15–28 February 2027.
// Later school years are added here as the ministry publishes them.
constexpr Term Terms[] = {
    {2025, 2026, 1, 19,
     bit(V::Mazowieckie) | bit(V::Pomorskie) | bit(V::Podlaskie) | bit(V::Swietokrzyskie) |
         bit(V::WarminskoMazurskie)},
    {2025, 2026, 2, 2,
     bit(V::Dolnoslaskie) | bit(V::KujawskoPomorskie) | bit(V::Lodzkie) | bit(V::Zachodniopomorskie) |
         bit(V::Malopolskie) | bit(V::Opolskie)},
    {2025, 2026, 2, 16,
     bit(V::Podkarpackie) | bit(V::Lubelskie) | bit(V::Wielkopolskie) | bit(V::Lubuskie) | bit(V::Slaskie)},
    {2026, 2027, 1, 18,
     bit(V::Slaskie) | bit(V::Dolnoslaskie) | bit(V::Lodzkie) | bit(V::Podkarpackie) | bit(V::Podlaskie) |
         bit(V::Opolskie)},
    {2026, 2027, 2, 1, bit(V::Mazowieckie) | bit(V::Pomorskie) | bit(V::Lubelskie) | bit(V::Swietokrzyskie)},
    {2026, 2027, 2, 15,
     bit(V::Wielkopolskie) | bit(V::Malopolskie) | bit(V::KujawskoPomorskie) | bit(V::Zachodniopomorskie) |
         bit(V::WarminskoMazurskie) | bit(V::Lubuskie)},
};

} // namespace

bool hasTable(int startYear) {
    return startYear >= FirstTableYear && startYear <= LastTableYear;
}

std::optional<DaySpan> published(Voivodeship voivodeship, int startYear) {
    for (const Term& term : Terms) {
        if (term.startYear == startYear && (term.voivodeships & bit(voivodeship)) != 0)
            return from(QDate(term.year, term.month, term.day));
    }
    return std::nullopt;
}

} // namespace WinterHolidays
