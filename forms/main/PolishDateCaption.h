#pragma once

#include <QDate>
#include <QString>

// The Polish name of a month, 1 to 12, as the captions write it: "marzec". Empty for any other number.
QString polishMonthName(int month);
// The date in Polish words as the entry's caption shows it: "5 marzec 2004". Empty for an invalid date.
QString polishDateCaption(QDate date);
// The capitalised Polish weekday name: "Piątek". Empty for an invalid date.
QString polishWeekdayCaption(QDate date);
