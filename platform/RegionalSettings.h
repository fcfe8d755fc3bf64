#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QString>
#include <QTime>

// Days from `first` to `last`, both included.
struct DaySpan {
    QDate first;
    QDate last;
    bool contains(QDate day) const { return day >= first && day <= last; }
};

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
    // The date formatted with "dddd": the full name of its weekday. Empty for an invalid date.
    QString longDayName(QDate date) const;

    // Whether the day's key, the day in the short date format, is at most `width` characters long and
    // reads back as the same day.
    bool keyFits(QDate day, int width) const;
    // The part of `span` whose days have keys that fit `width`: the span itself when the keys of its
    // first and last day fit, else narrowed a year at a time at the end whose key does not (two-digit
    // years, say, read back only up to 1999). Days of every month and weekday are checked too, so that
    // no month's or weekday's name makes keys longer. No value when nothing is left.
    std::optional<DaySpan> keyedDays(DaySpan span, int width) const;
};
