#include "school/calendar/SchoolYearRules.h"

#include "school/calendar/PublicHolidays.h"

namespace SchoolYearRules {

namespace {

bool computed(int year) {
    return year >= PublicHolidays::FirstYear && year <= PublicHolidays::LastYear;
}

} // namespace

QDate firstDayOfClasses(int startYear) {
    if (!computed(startYear))
        return QDate();
    const QDate first(startYear, 9, 1);
    const int weekday = first.dayOfWeek();
    return weekday <= Qt::Thursday ? first : first.addDays(8 - weekday);
}

QDate lastDayOfClasses(int startYear) {
    const int year = startYear + 1;
    if (!computed(startYear) || !computed(year))
        return QDate();
    QDate friday(year, 6, 21);
    friday = friday.addDays((Qt::Friday - friday.dayOfWeek() + 7) % 7);
    if (PublicHolidays::on(friday.addDays(-1)) != PublicHoliday::None)
        return friday.addDays(-2);
    return friday;
}

SchoolYear classes(int startYear) {
    return {startYear, firstDayOfClasses(startYear), lastDayOfClasses(startYear)};
}

SchoolYear classesContaining(QDate day) {
    if (!day.isValid())
        return {};
    const QDate first = firstDayOfClasses(day.year());
    return classes(first.isValid() && day >= first ? day.year() : day.year() - 1);
}

DaySpan christmasBreak(int year) {
    if (!computed(year))
        return {};
    const QDate twentyThird(year, 12, 23);
    return {twentyThird.dayOfWeek() == Qt::Tuesday ? twentyThird.addDays(-1) : twentyThird,
            QDate(year, 12, 31)};
}

DaySpan easterBreak(int year) {
    const QDate easter = PublicHolidays::easterSunday(year);
    if (!easter.isValid())
        return {};
    return {easter.addDays(-3), easter.addDays(2)};
}

} // namespace SchoolYearRules
