#pragma once

// The pupil's school settings, in a file of their own beside the program's settings file
// (Ustawienia/Szkola.ini, Windows-1250, CR LF, read and written like Ustawienia.ini):
//
//   [Szkola]
//   Wojewodztwo=mazowieckie
//   [Ferie zimowe]
//   Poczatek1=2028-01-17
//   [Dni wolne]
//   Dzien1=2026-10-14 Dzień Edukacji Narodowej
//   Dzien2=2026-11-10
//
// The numbered keys are read from 1 up to the first one that is missing or empty. Dates are written
// yyyy-MM-dd whatever the regional settings. The settings window shows the values as texts
// (SchoolSettingsText), checks them with problem() before it stores them, and the program reads them
// back with every bad value left out: an unknown voivodeship is none, a day that does not parse is
// not a day off.

#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "school/calendar/Voivodeship.h"

// A day without classes that the pupil's school sets: a director's day, an exam day, a trip.
struct OwnDayOff {
    QDate date;
    QString name; // "" when the pupil gave none: the day is then called "Dzień wolny od zajęć"
};

struct SchoolSettings {
    // None by default. Without it the program knows no winter holidays.
    std::optional<Voivodeship> voivodeship;
    std::vector<OwnDayOff> ownDaysOff;
    // The first days (Mondays) of the winter holidays of school years the published table does not
    // hold, at most one a school year; used with a voivodeship chosen.
    std::vector<QDate> winterHolidayStarts;

    // The file's path in the program folder (ending in '/').
    static QString path(const QString& programFolder);

    // The settings the file holds; the defaults when it is missing or cannot be read, every bad value
    // left out. Never throws.
    static SchoolSettings read(const QString& fileName);

    // Replaces the file with these settings in one step (the atomic replace). Throws FileError with the
    // file's name and the reason when it cannot; the old file then stays as it was.
    void write(const QString& fileName) const;
};

// The settings as the settings window edits them: one text a value, as typed.
struct SchoolSettingsText {
    QString voivodeship;             // a name of Voivodeships::name, or "" for none
    QStringList ownDaysOff;          // "2026-11-10" or "2026-10-14 Dzień Edukacji Narodowej"
    QStringList winterHolidayStarts; // "2028-01-17"

    static SchoolSettingsText of(const SchoolSettings& settings);

    // The first bad value, in a Polish sentence for a message box that names it: an unknown
    // voivodeship, a day off or a start that is not a date yyyy-MM-dd, a day off listed twice, a start
    // that is no Monday, falls in a school year the published table holds, leaves no two weeks of
    // classes before the year's last day, or is the second of its school year. No value when every
    // value is good. Empty lines of the lists are no values.
    std::optional<QString> problem() const;

    // The good values; a bad one is left out, as problem() would name it.
    SchoolSettings settings() const;
};
