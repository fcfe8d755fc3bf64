#pragma once

#include <QDate>
#include <QString>

// The date in Polish words as the entry's caption shows it: "5 marzec 2004".
QString polishDateCaption(QDate date);
// The capitalised Polish weekday name: "Piątek".
QString polishWeekdayCaption(QDate date);
