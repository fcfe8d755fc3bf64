#include "diary/ProgramSettings.h"

#include "platform/PlikiINI.h"

namespace {

struct Place {
    const char* section;
    const char* key;
    QString ProgramSettings::*value;
};

// Every value's section and key, in the order they are written.
const Place Places[] = {
    {"Vardel - Menu", "Autostart", &ProgramSettings::autostart},
    {"Pomoc - Vardel", "Dymki", &ProgramSettings::hints},
    {"Menu programu Vardel", "Animacja", &ProgramSettings::animation},
    {"Menu programu Vardel", "Opoznienie", &ProgramSettings::delay},
    {"Rok szkolny", "Poczatek", &ProgramSettings::yearStart},
    {"Rok szkolny", "Koniec", &ProgramSettings::yearEnd},
    {"Przezroczystosc", "Wartosc", &ProgramSettings::opacity},
    {"Przezroczystosc", "Wlacz", &ProgramSettings::opacityOn},
};

} // namespace

// The file is read once for all eight values.
ProgramSettings ProgramSettings::read(const QString& fileName) {
    const QByteArray file = IniText::readFile(fileName);
    ProgramSettings settings;
    for (const Place& place : Places)
        settings.*place.value = IniText::value(file, QLatin1String(place.section), QLatin1String(place.key));
    return settings;
}

void ProgramSettings::write(const QString& fileName) const {
    for (const Place& place : Places)
        WriteIniString(QLatin1String(place.section), QLatin1String(place.key), this->*place.value, fileName);
}
