#include "diary/Reminders.h"

#include <algorithm>

namespace Reminders {

namespace {

// "Dziś", "Jutro", or the weekday's name for a later day.
QString dayName(QDate today, QDate date) {
    static const char* const Weekdays[] = {"Poniedziałek", "Wtorek", "Środa",    "Czwartek",
                                           "Piątek",       "Sobota", "Niedziela"};
    const qint64 ahead = today.daysTo(date);
    if (ahead == 0)
        return QStringLiteral("Dziś");
    if (ahead == 1)
        return QStringLiteral("Jutro");
    return QString::fromUtf8(Weekdays[date.dayOfWeek() - 1]);
}

} // namespace

QStringList lines(QDate today, QDate lastDay, const std::vector<DiaryStats::DiaryDay>& days) {
    std::vector<DiaryStats::DiaryDay> covered;
    for (const DiaryStats::DiaryDay& day : days)
        if (day.date >= today && day.date <= lastDay)
            covered.push_back(day);
    std::stable_sort(
        covered.begin(), covered.end(),
        [](const DiaryStats::DiaryDay& a, const DiaryStats::DiaryDay& b) { return a.date < b.date; });
    QStringList result;
    for (const DiaryStats::ComingTest& test : DiaryStats::comingTests(covered)) {
        const QString kind = test.kind == DiaryStats::ComingTest::Test ? QStringLiteral("sprawdzian")
                                                                       : QStringLiteral("kartkówka");
        result << QStringLiteral("%1: %2 \u2013 %3").arg(dayName(today, test.date), kind, test.subject);
    }
    return result;
}

} // namespace Reminders
