#include "school/marks/MarkRules.h"

namespace SchoolMarks {

QString categoryName(Category category) {
    switch (category) {
    case Category::Test:
        return QStringLiteral("sprawdzian");
    case Category::Quiz:
        return QString::fromUtf8("kartkówka");
    case Category::Ordinary:
        return QStringLiteral("ocena");
    case Category::Pluses:
        return QStringLiteral("za plusy");
    case Category::Minuses:
        return QStringLiteral("za minusy");
    }
    return QString();
}

double MarkRules::categoryWeight(Category category) const {
    switch (category) {
    case Category::Test:
        return testWeight;
    case Category::Quiz:
        return quizWeight;
    case Category::Ordinary:
    case Category::Pluses:
    case Category::Minuses:
        break;
    }
    return ordinaryWeight;
}

int Terms::termOf(QDate day) const {
    if (!day.isValid() || day < first || day > last)
        return 0;
    return day < secondStarts ? 1 : 2;
}

namespace {

// Whether a day may begin the second term: after the year's first day, on or before its last.
bool cutsYear(QDate day, QDate first, QDate last) {
    return day.isValid() && day > first && day <= last;
}

// The day and month in the given year; 29 February stands for 28 February in other years.
QDate dateIn(DayMonth dayMonth, int year) {
    const QDate firstOfMonth(year, dayMonth.month, 1);
    if (!firstOfMonth.isValid())
        return QDate();
    return QDate(year, dayMonth.month, qMin(dayMonth.day, firstOfMonth.daysInMonth()));
}

} // namespace

QDate defaultSecondTermStart(QDate first, QDate last) {
    for (int year = first.year(); year <= first.year() + 1; ++year) {
        QDate day(year, 1, 15);
        day = day.addDays((Qt::Monday - day.dayOfWeek() + 7) % 7);
        if (cutsYear(day, first, last))
            return day;
    }
    return first.addDays(first.daysTo(last) / 2 + 1);
}

Terms termsOf(QDate first, QDate last, const MarkRules& rules) {
    Terms terms{first, QDate(), last};
    if (rules.secondTermStart) {
        for (int year = first.year(); year <= first.year() + 1 && !terms.secondStarts.isValid(); ++year) {
            const QDate day = dateIn(*rules.secondTermStart, year);
            if (cutsYear(day, first, last))
                terms.secondStarts = day;
        }
    }
    if (!terms.secondStarts.isValid())
        terms.secondStarts = defaultSecondTermStart(first, last);
    return terms;
}

} // namespace SchoolMarks
