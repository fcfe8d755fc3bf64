#pragma once

#include <array>
#include <optional>

#include <QString>

// The sixteen voivodeships, in their official order. The winter holidays of a school year depend on
// the pupil's voivodeship.
enum class Voivodeship {
    Dolnoslaskie,
    KujawskoPomorskie,
    Lubelskie,
    Lubuskie,
    Lodzkie,
    Malopolskie,
    Mazowieckie,
    Opolskie,
    Podkarpackie,
    Podlaskie,
    Pomorskie,
    Slaskie,
    Swietokrzyskie,
    WarminskoMazurskie,
    Wielkopolskie,
    Zachodniopomorskie,
};

namespace Voivodeships {

constexpr int Count = 16;

// All sixteen, in the order above: the order of a list the pupil chooses from.
const std::array<Voivodeship, Count>& all();

// The Polish name in lower case, as the settings file keeps it: "dolnośląskie", "kujawsko-pomorskie".
QString name(Voivodeship voivodeship);

// The voivodeship of a name, letter case and surrounding blanks ignored; no value for any other text,
// the empty one included.
std::optional<Voivodeship> fromName(const QString& name);

} // namespace Voivodeships
