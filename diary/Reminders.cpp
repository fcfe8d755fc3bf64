#include "diary/Reminders.h"

#include <algorithm>

#include "platform/PlikiINI.h"

namespace Reminders {

namespace {

const QString Section = QStringLiteral("Przypomnienie");
const QString HourKey = QStringLiteral("Godzina");

} // namespace

int eveningHour(const QString& settingsFile) {
    const QString stored = ReadIniString(Section, HourKey, settingsFile).trimmed();
    bool number = false;
    const int hour = stored.toInt(&number);
    const bool digits = !stored.isEmpty() && std::all_of(stored.begin(), stored.end(),
                                                         [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits && number && hour >= FirstEveningHour && hour <= LastEveningHour ? hour
                                                                                   : DefaultEveningHour;
}

void storeEveningHour(int hour, const QString& settingsFile) {
    WriteIniString(Section, HourKey, QString::number(hour), settingsFile);
}

QDate firstDay(const QDateTime& now, int eveningHour) {
    return now.time().hour() >= eveningHour ? now.date().addDays(1) : now.date();
}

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

std::vector<DayLine> lines(QDate today, QDate firstDay, QDate lastDay,
                           const std::vector<DiaryStats::DiaryDay>& days) {
    std::vector<DiaryStats::DiaryDay> covered;
    for (const DiaryStats::DiaryDay& day : days)
        if (day.date >= firstDay && day.date <= lastDay)
            covered.push_back(day);
    std::stable_sort(
        covered.begin(), covered.end(),
        [](const DiaryStats::DiaryDay& a, const DiaryStats::DiaryDay& b) { return a.date < b.date; });
    std::vector<DayLine> result;
    for (const DiaryStats::ComingTest& test : DiaryStats::comingTests(covered)) {
        const QString kind = test.kind == DiaryStats::ComingTest::Test ? QStringLiteral("sprawdzian")
                                                                       : QStringLiteral("kartkówka");
        result.push_back(
            {test.date,
             QStringLiteral("%1: %2 \u2013 %3").arg(dayName(today, test.date), kind, test.subject)});
    }
    return result;
}

QStringList inDateOrder(const std::vector<std::vector<DayLine>>& lists) {
    std::vector<DayLine> all;
    for (const std::vector<DayLine>& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    std::stable_sort(all.begin(), all.end(),
                     [](const DayLine& a, const DayLine& b) { return a.date < b.date; });
    QStringList texts;
    for (const DayLine& line : all)
        texts << line.text;
    return texts;
}

} // namespace Reminders
