#include "diary/SchoolYear.h"

namespace {

// The day in that year, or the month's last day when it is shorter; an invalid date in a year that
// has no such month (the calendar has no year 0).
QDate dateIn(DayMonth dayMonth, int year) {
    const QDate firstOfMonth(year, dayMonth.month, 1);
    if (!firstOfMonth.isValid())
        return QDate();
    return QDate(year, dayMonth.month, qBound(1, dayMonth.day, firstOfMonth.daysInMonth()));
}

} // namespace

std::optional<DayMonth> parseDayMonth(const QString& text, QChar separator) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 5 || trimmed[2] != separator)
        return std::nullopt;
    for (int i : {0, 1, 3, 4})
        if (!trimmed[i].isDigit() || trimmed[i].unicode() > 0x7F)
            return std::nullopt;
    const DayMonth dayMonth{trimmed.left(2).toInt(), trimmed.mid(3, 2).toInt()};
    if (!QDate(2000, dayMonth.month, dayMonth.day).isValid()) // a leap year: 29 February counts
        return std::nullopt;
    return dayMonth;
}

SchoolYearRule SchoolYearRule::fromSettings(const QString& start, const QString& end, QChar separator) {
    SchoolYearRule rule;
    if (const auto first = parseDayMonth(start, separator))
        rule.m_start = *first;
    if (const auto last = parseDayMonth(end, separator))
        rule.m_end = *last;
    return rule;
}

SchoolYear SchoolYearRule::year(int startYear) const {
    const bool endsInSameYear =
        m_end.month > m_start.month || (m_end.month == m_start.month && m_end.day >= m_start.day);
    return {startYear, dateIn(m_start, startYear), dateIn(m_end, endsInSameYear ? startYear : startYear + 1)};
}

SchoolYear SchoolYearRule::containing(QDate day) const {
    const QDate start = dateIn(m_start, day.year());
    return year(start.isValid() && day >= start ? day.year() : day.year() - 1);
}
