#pragma once

#include <vector>

#include <QDate>
#include <QStringList>

#include "diary/DiaryStats.h"

// What `Vardel --remind` tells the pupil: the tests and quizzes from today up to the next school day.
namespace Reminders {

// One line per test or quiz of the days from `today` to `lastDay`, in date order, a day's test before
// its quizzes: "Dziś: sprawdzian – Matematyka", "Jutro: kartkówka – Fizyka", then the weekday's name
// ("Poniedziałek: sprawdzian – Historia"). `lastDay` is the first school day after today as the
// school calendar knows it (SchoolCalendar::nextSchoolDay): on a Friday the Monday after, so the
// weekend is covered too; before a holiday the day after it. Days outside that range are left out; a
// field of blanks only holds no test.
QStringList lines(QDate today, QDate lastDay, const std::vector<DiaryStats::DiaryDay>& days);

} // namespace Reminders
