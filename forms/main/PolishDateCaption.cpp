#include "forms/main/PolishDateCaption.h"

#include <array>

QString polishDateCaption(QDate date) {
    static const std::array<QString, 12> months = {
        QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
        QStringLiteral("kwiecień"),    QStringLiteral("maj"),      QStringLiteral("czerwiec"),
        QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
        QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień"),
    };
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(months[static_cast<size_t>(date.month() - 1)])
        .arg(date.year());
}

QString polishWeekdayCaption(QDate date) {
    static const std::array<QString, 7> weekdays = {
        QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"), QStringLiteral("Środa"),
        QStringLiteral("Czwartek"),     QStringLiteral("Piątek"), QStringLiteral("Sobota"),
        QStringLiteral("Niedziela"),
    };
    return weekdays[static_cast<size_t>(date.dayOfWeek() - 1)];
}
