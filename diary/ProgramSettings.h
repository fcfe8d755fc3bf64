#pragma once

// The eight values of the settings file (Ustawienia/Ustawienia.ini), each as the text the file holds:
// "" when the file, its section or its key is missing. Which section and key holds which value is
// declared here and nowhere else. The settings window shows and stores all eight, the main window
// applies the hints, the menu animation and its delay (TForm1::ApplySettings), and the statistics
// window takes the school year's days; each turns a text into a number or a day by its own rule.

#include <QString>

struct ProgramSettings {
    QString autostart; // [Vardel - Menu] Autostart: "1" or "0"; kept for the file's sake
    QString hints;     // [Pomoc - Vardel] Dymki: "1" shows the hints
    QString animation; // [Menu programu Vardel] Animacja: "1" unfolds the sub-menus step by step
    QString delay;     // [Menu programu Vardel] Opoznienie: the pause of each step, in milliseconds
    QString yearStart; // [Rok szkolny] Poczatek: the school year's first day, day and month ("01-09")
    QString yearEnd;   // [Rok szkolny] Koniec: the school year's last day, day and month
    QString opacity;   // [Przezroczystosc] Wartosc: 1..255; kept for the file's sake
    QString opacityOn; // [Przezroczystosc] Wlacz: "1" or "0"; kept for the file's sake

    // All eight values of the file.
    static ProgramSettings read(const QString& fileName);

    // Writes all eight values, one write each, in the order of the members above: a file without them
    // gets its sections and keys in that order. A write that fails throws FileError and ends the
    // store there; the values written before it stay in the file.
    void write(const QString& fileName) const;

    // A flag's text: "1" is on, anything else off.
    static bool isOn(const QString& flag) { return flag == QLatin1String("1"); }
    static QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
};
