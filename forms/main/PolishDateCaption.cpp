#include "forms/main/PolishDateCaption.h"

#include <array>

namespace {

// The entry of a name table for a number counted from 1, or an empty text for a number outside it.
template <std::size_t Count> QString nameOf(const std::array<QString, Count>& names, int number) {
    if (number < 1 || number > static_cast<int>(Count))
        return QString();
    return names[static_cast<std::size_t>(number - 1)];
}

// "<day> <month> <year>", the month named by the function given; nothing for no date.
QString dayMonthYear(QDate date, QString (*monthName)(int)) {
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(monthName(date.month())).arg(date.year());
}

// Each month as a caption names it and as a date in a sentence does ("5 września").
struct MonthNames {
    QString name;
    QString genitive;
};

const MonthNames& monthNames(int month) {
    static const MonthNames none;
    static const std::array<MonthNames, 12> months = {{
        {QStringLiteral("styczeń"), QStringLiteral("stycznia")},
        {QStringLiteral("luty"), QStringLiteral("lutego")},
        {QStringLiteral("marzec"), QStringLiteral("marca")},
        {QStringLiteral("kwiecień"), QStringLiteral("kwietnia")},
        {QStringLiteral("maj"), QStringLiteral("maja")},
        {QStringLiteral("czerwiec"), QStringLiteral("czerwca")},
        {QStringLiteral("lipiec"), QStringLiteral("lipca")},
        {QStringLiteral("sierpień"), QStringLiteral("sierpnia")},
        {QStringLiteral("wrzesień"), QStringLiteral("września")},
        {QStringLiteral("październik"), QStringLiteral("października")},
        {QStringLiteral("listopad"), QStringLiteral("listopada")},
        {QStringLiteral("grudzień"), QStringLiteral("grudnia")},
    }};
    return month < 1 || month > 12 ? none : months[std::size_t(month - 1)];
}

} // namespace

QString polishMonthName(int month) {
    return monthNames(month).name;
}

QString polishDateCaption(QDate date) {
    return dayMonthYear(date, polishMonthName);
}

QString polishMonthGenitive(int month) {
    return monthNames(month).genitive;
}

QString polishDateInText(QDate date) {
    return dayMonthYear(date, polishMonthGenitive);
}

QString polishWeekdayCaption(QDate date) {
    static const std::array<QString, 7> weekdays = {
        QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"), QStringLiteral("Środa"),
        QStringLiteral("Czwartek"),     QStringLiteral("Piątek"), QStringLiteral("Sobota"),
        QStringLiteral("Niedziela"),
    };
    return date.isValid() ? nameOf(weekdays, date.dayOfWeek()) : QString();
}
