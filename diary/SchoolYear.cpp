#include "diary/SchoolYear.h"

namespace {

QDate dateIn(DayMonth dayMonth, int year) {
    const int lastDay = QDate(year, dayMonth.month, 1).daysInMonth();
    return QDate(year, dayMonth.month, qMin(dayMonth.day, lastDay));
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
    return year(day >= dateIn(m_start, day.year()) ? day.year() : day.year() - 1);
}
