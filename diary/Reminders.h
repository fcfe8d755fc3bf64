#pragma once

#include <vector>

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "diary/DiaryStats.h"

// What `Vardel --remind` tells the pupil: the tests and quizzes from today (in the evening: from
// tomorrow) up to the next school day.
namespace Reminders {

// The evening reminder's hour, which the pupil picks in the "Sprawdziany" window: one of
// FirstEveningHour..LastEveningHour, DefaultEveningHour unless chosen.
constexpr int FirstEveningHour = 12;
constexpr int LastEveningHour = 23;
constexpr int DefaultEveningHour = 18;

// The hour stored in the settings file (Ustawienia/Ustawienia.ini) as [Przypomnienie] Godzina, a key
// of its own beside the settings window's values; DefaultEveningHour when the file, the key or a
// valid hour is missing.
int eveningHour(const QString& settingsFile);
// Stores the hour, changing only its key. Throws FileError.
void storeEveningHour(int hour, const QString& settingsFile);

// The first day a reminder at `now` covers. Before the evening's hour it is today; from the hour on
// the school day is over, so a test of today would be named "Dziś" too late: it is tomorrow, and the
// reminder then runs to the first school day after tomorrow.
QDate firstDay(const QDateTime& now, int eveningHour);

// The name of a day as the reminder says it, seen from `today`: "Dziś", "Jutro", or the weekday's
// name ("Poniedziałek").
QString dayName(QDate today, QDate date);

// A line of the reminder and the day it speaks of, so that the lines of several kinds can be put in
// one order: by day, each kind's lines of a day in the order they come.
struct DayLine {
    QDate date;
    QString text;
};
// The lines in date order, those of one day in the order of the lists given.
QStringList inDateOrder(const std::vector<std::vector<DayLine>>& lists);

// One line per test or quiz of the days from `firstDay` (today or tomorrow, Reminders::firstDay) to
// `lastDay`, in date order, a day's test before its quizzes: "Dziś: sprawdzian – Matematyka",
// "Jutro: kartkówka – Fizyka", then the weekday's name ("Poniedziałek: sprawdzian – Historia").
// `lastDay` is the first school day after `firstDay` as the school calendar knows it
// (SchoolCalendar::nextSchoolDay): on a Friday the Monday after, so the weekend is covered too;
// before a holiday the day after it. Days outside that range are left out; a field of blanks only
// holds no test.
std::vector<DayLine> lines(QDate today, QDate firstDay, QDate lastDay,
                           const std::vector<DiaryStats::DiaryDay>& days);

} // namespace Reminders
