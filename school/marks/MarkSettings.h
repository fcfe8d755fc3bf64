#pragma once

// The marking rules' own settings file, Ustawienia/Oceny.ini, kept apart from Ustawienia.ini and never
// in the diary. Like the program's other settings it is a Windows-1250 INI file with CR LF line ends
// (PlikiINI.h), read once for all values and replaced whole through the atomic replace:
//
//   [Wagi]            Sprawdzian=3  Kartkowka=2  Ocena=1                 (0 to 10)
//   [Plusy i minusy]  Plus=0,5  Minus=0,25                               (0 to 0,99)
//                     NaOceny=0 (1: pluses and minuses add up to marks)
//                     PlusyNaOcene=3  OcenaZaPlusy=5  MinusyNaOcene=3  OcenaZaMinusy=1
//   [Okresy]          DrugiOkres=    (day and month "15-01"; empty: MarkRules' default day)
//                     SredniaRoczna=oceny  (or "okresy": the mean of the two terms' averages)
//   [Progi]           Na2=1,75  Na3=2,75  Na4=3,75  Na5=4,75  Na6=5,5    (1 to 6, each above the last)
//
// Numbers are written with a decimal comma; a point is read too. A missing file, section or key gives
// the default, and so does a value that cannot be read or is out of its range (thresholds that are
// not each above the one before all go back to the defaults): reading never fails. The settings
// window checks the values the pupil typed with problems() before it writes them.

#include <array>

#include <QList>
#include <QString>

#include "school/marks/MarkRules.h"

namespace SchoolMarks {

// Where the file is in a program folder (ending in '/').
QString markSettingsPath(const QString& programFolder);

struct SettingProblem;

struct MarkSettings {
    enum Value {
        TestWeight,
        QuizWeight,
        OrdinaryWeight,
        PlusValue,
        MinusValue,
        ActivityMarks,
        PlusesPerMark,
        PlusesMark,
        MinusesPerMark,
        MinusesMark,
        SecondTermStart,
        YearAverageRule,
        Threshold2,
        Threshold3,
        Threshold4,
        Threshold5,
        Threshold6,
        ValueCount
    };

    // Every value as its text in the file, "" where the file has none.
    std::array<QString, ValueCount> texts;

    static MarkSettings read(const QString& fileName);
    // Writes every value in one replace of the file; the file's other lines stay as they are. Throws
    // FileError with the file's name and the reason; the old file then stays whole. A file that is
    // there but cannot be read is not replaced.
    void write(const QString& fileName) const;

    // The texts that stand for the rules.
    static MarkSettings of(const MarkRules& rules);
    // The rules the texts give, each value that is missing, unreadable or out of range by its default.
    MarkRules rules() const;
    // Every value the window should refuse, in the order above, with a Polish message naming it. Every
    // value but DrugiOkres must be given.
    QList<SettingProblem> problems() const;

    // The value's Polish name, as the messages and the window give it ("Waga sprawdzianu").
    static QString label(Value value);
};

struct SettingProblem {
    MarkSettings::Value value;
    QString message; // "Waga sprawdzianu: „abc” to zła wartość – wpisz liczbę od 0 do 10."
};

} // namespace SchoolMarks
