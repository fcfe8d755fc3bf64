#pragma once

#include <array>

#include <QDate>
#include <QString>
#include <QTime>

// The date and time conventions the program writes and reads dates with. Diary keys are dates in the
// short date format, so a diary file is only readable under the convention it was written with.
struct RegionalSettings {
    QString shortDateFormat;
    QChar dateSeparator;
    QString longTimeFormat;
    std::array<QString, 7> weekdayNames; // full names, Monday first

    // The Polish desktop convention under which existing diary files were written.
    static RegionalSettings polishDefaults();

    QString dateToStr(QDate date) const;
    // An invalid date when the text is not a date in the short date format.
    QDate strToDate(const QString& text) const;
    QString timeToStr(QTime time) const;
    // The date formatted with "dddd": the full name of its weekday.
    QString longDayName(QDate date) const;
};
