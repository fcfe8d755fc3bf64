#pragma once

#include <QDate>

// Days on which a new entry does not take the lessons of the plan: the summer holidays (July and
// August), New Year's Day and 24 to 31 December.
bool isSchoolHoliday(QDate date);
