#include "platform/RegionalSettings.h"

RegionalSettings RegionalSettings::polishDefaults() {
    return RegionalSettings{
        QStringLiteral("yyyy-MM-dd"),
        QLatin1Char('-'),
        QStringLiteral("HH:mm:ss"),
        {QStringLiteral("poniedziałek"), QStringLiteral("wtorek"), QStringLiteral("środa"),
         QStringLiteral("czwartek"), QStringLiteral("piątek"), QStringLiteral("sobota"),
         QStringLiteral("niedziela")},
    };
}

QString RegionalSettings::dateToStr(QDate date) const {
    return date.toString(shortDateFormat);
}

QDate RegionalSettings::strToDate(const QString& text) const {
    return QDate::fromString(text, shortDateFormat);
}

QString RegionalSettings::timeToStr(QTime time) const {
    return time.toString(longTimeFormat);
}

QString RegionalSettings::longDayName(QDate date) const {
    return date.isValid() ? weekdayNames[static_cast<size_t>(date.dayOfWeek() - 1)] : QString();
}
