#pragma once

#include <QDate>

#include "diary/SchoolYear.h"
#include "platform/RegionalSettings.h"

// The days the regulation on the organisation of the school year sets, for any year: when classes
// begin and end, and the Christmas and Easter breaks. A school year is named by the calendar year it
// begins in (2025 for 2025/26). Computed for the years PublicHolidays computes; outside them the dates
// are invalid.
namespace SchoolYearRules {

// Classes begin on the first weekday of September: 1 September from Monday to Thursday, the Monday
// after it when it falls on a Friday, Saturday or Sunday.
QDate firstDayOfClasses(int startYear);

// Classes end on the first Friday after 20 June of the next year; when the Thursday before that Friday
// is a public holiday (Corpus Christi), on the Wednesday before it.
QDate lastDayOfClasses(int startYear);

// The school year's first and last day of classes.
SchoolYear classes(int startYear);

// The school year whose classes began last on or before the day: in the summer holidays, the one just
// ended. The averages' school year when the pupil has not set one.
SchoolYear classesContaining(QDate day);

// The Christmas break: 23 to 31 December, from Monday 22 December when the 23rd is a Tuesday (as in
// the published calendars of 2014/15 and 2025/26, 22–31 December).
DaySpan christmasBreak(int year);

// The Easter break: from the Thursday before Easter to the Tuesday after it.
DaySpan easterBreak(int year);

} // namespace SchoolYearRules
