#pragma once

#include <vector>

#include <QDate>

#include "diary/Reminders.h"
#include "homework/HomeworkItem.h"

// What `Vardel --remind` says of the homework in zadania/, beside the tests and quizzes:
//
// - every open item due on a day the reminder covers, named by that day as the test lines are:
//   "Jutro: zadanie – Polski: wypracowanie" (an item without a subject: "Jutro: zadanie – wiersz");
//   placed after the tests and quizzes of its day (Reminders::inDateOrder);
// - every open item whose due day is over, i.e. before the first day covered (in the evening today's
//   too), after all the days' lines, the longest overdue first: "Zaległe: zadanie – Fizyka: zadanie 3
//   (termin 10.11)", the year added when it is not the year of today ("(termin 18.12.2025)").
//
// Done items and items without a due day are left out. Items of one day come in the order of their
// text, so that the lines do not depend on the order of the files.
namespace HomeworkReminders {

// The due lines of the days from `firstDay` to `lastDay`, named as seen from `today`.
std::vector<Reminders::DayLine> dueLines(QDate today, QDate firstDay, QDate lastDay,
                                         const std::vector<HomeworkItem>& items);

// The lines of the open items due before `firstDay`.
QStringList overdueLines(QDate today, QDate firstDay, const std::vector<HomeworkItem>& items);

} // namespace HomeworkReminders
