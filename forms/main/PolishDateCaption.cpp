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

} // namespace

QString polishMonthName(int month) {
    static const std::array<QString, 12> months = {
        QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
        QStringLiteral("kwiecień"),    QStringLiteral("maj"),      QStringLiteral("czerwiec"),
        QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
        QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień"),
    };
    return nameOf(months, month);
}

QString polishDateCaption(QDate date) {
    return dayMonthYear(date, polishMonthName);
}

QString polishMonthGenitive(int month) {
    static const std::array<QString, 12> months = {
        QStringLiteral("stycznia"),     QStringLiteral("lutego"),    QStringLiteral("marca"),
        QStringLiteral("kwietnia"),     QStringLiteral("maja"),      QStringLiteral("czerwca"),
        QStringLiteral("lipca"),        QStringLiteral("sierpnia"),  QStringLiteral("września"),
        QStringLiteral("października"), QStringLiteral("listopada"), QStringLiteral("grudnia"),
    };
    return nameOf(months, month);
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
