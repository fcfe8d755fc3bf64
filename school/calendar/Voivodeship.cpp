#include "school/calendar/Voivodeship.h"

namespace Voivodeships {

namespace {

const char* const Names[Count] = {
    "dolnośląskie",   "kujawsko-pomorskie",  "lubelskie",     "lubuskie",
    "łódzkie",        "małopolskie",         "mazowieckie",   "opolskie",
    "podkarpackie",   "podlaskie",           "pomorskie",     "śląskie",
    "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie",
};

} // namespace

const std::array<Voivodeship, Count>& all() {
    static const std::array<Voivodeship, Count> Every = [] {
        std::array<Voivodeship, Count> every{};
        for (int i = 0; i < Count; ++i)
            every[i] = static_cast<Voivodeship>(i);
        return every;
    }();
    return Every;
}

QString name(Voivodeship voivodeship) {
    return QString::fromUtf8(Names[static_cast<int>(voivodeship)]);
}

std::optional<Voivodeship> fromName(const QString& name) {
    const QString wanted = name.trimmed();
    for (Voivodeship voivodeship : all())
        if (wanted.compare(Voivodeships::name(voivodeship), Qt::CaseInsensitive) == 0)
            return voivodeship;
    return std::nullopt;
}

} // namespace Voivodeships
