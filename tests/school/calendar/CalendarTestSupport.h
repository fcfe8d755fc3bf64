#pragma once

#include <ostream>

#include <QDate>
#include <QString>

#include "school/calendar/SchoolCalendar.h"
#include "support/QtPrinting.h"

inline void PrintTo(QDate date, std::ostream* out) {
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}

// A date written yyyy-MM-dd in a test's table.
inline QDate day(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

inline SchoolSettings inVoivodeship(Voivodeship voivodeship) {
    SchoolSettings settings;
    settings.voivodeship = voivodeship;
    return settings;
}
