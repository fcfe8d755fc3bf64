#pragma once

#include <vector>

#include <QDate>
#include <QStringList>

#include "diary/DiaryStats.h"

// What `Vardel --remind` tells the pupil: the tests and quizzes from today up to the next school day.
namespace Reminders {

// The last day a reminder covers: the first school day (Monday to Friday) after `today`. On a Friday
// that is the Monday after, so the weekend is covered too; on a Saturday or Sunday, the Monday.
QDate lastDay(QDate today);

// One line per test or quiz of the days from `today` to lastDay(today), in date order, a day's test
// before its quizzes: "Dziś: sprawdzian – Matematyka", "Jutro: kartkówka – Fizyka", then the
// weekday's name ("Poniedziałek: sprawdzian – Historia"). Days outside that range are left out; a
// field of blanks only holds no test.
QStringList lines(QDate today, const std::vector<DiaryStats::DiaryDay>& days);

} // namespace Reminders
