#pragma once

#include <QDate>
#include <QString>

// The Polish name of a month, 1 to 12, as the captions write it: "marzec". Empty for any other number.
QString polishMonthName(int month);
// The date in Polish words as the entry's caption shows it: "5 marzec 2004". Empty for an invalid date.
QString polishDateCaption(QDate date);
// The month's name as it follows a day's number, in the genitive: "marca". Empty for any other number.
QString polishMonthGenitive(int month);
// The date as a Polish sentence writes it, the month in the genitive: "5 marca 2004". Empty for an
// invalid date.
QString polishDateInText(QDate date);
// The capitalised Polish weekday name: "Piątek". Empty for an invalid date.
QString polishWeekdayCaption(QDate date);
