#include "platform/RegionalSettings.h"

#include <functional>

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

namespace {

// The number written by the digits text[at, at + count), or -1 when one of them is no digit.
int digitsAt(const QString& text, int at, int count) {
    int number = 0;
    for (int i = at; i < at + count; ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch < u'0' || ch > u'9')
            return -1;
        number = number * 10 + (ch - u'0');
    }
    return number;
}

// A date in one of the usual numeric formats, "yyyy-MM-dd" or "dd.MM.yyyy" with any separator,
// written out in full: read directly, as the statistics and the exports read every key of the diary.
// No value when the format is another or the text is not written that way; Qt's parser decides then.
std::optional<QDate> fullNumericDate(QStringView format, const QString& text) {
    if (format.size() != 10 || text.size() != 10)
        return std::nullopt;
    const bool yearFirst = format.startsWith(QLatin1String("yyyy")) &&
                           format.mid(5, 2) == QLatin1String("MM") && format.mid(8, 2) == QLatin1String("dd");
    const bool dayFirst = format.startsWith(QLatin1String("dd")) && format.mid(3, 2) == QLatin1String("MM") &&
                          format.mid(6, 4) == QLatin1String("yyyy");
    if (!yearFirst && !dayFirst)
        return std::nullopt;
    const int firstSeparator = yearFirst ? 4 : 2;
    const int secondSeparator = yearFirst ? 7 : 5;
    for (int at : {firstSeparator, secondSeparator}) {
        if (format.at(at).isLetter() || format.at(at) == QLatin1Char('\'') || text.at(at) != format.at(at))
            return std::nullopt;
    }
    const int year = digitsAt(text, yearFirst ? 0 : 6, 4);
    const int month = digitsAt(text, yearFirst ? 5 : 3, 2);
    const int day = digitsAt(text, yearFirst ? 8 : 0, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    return QDate(year, month, day); // invalid, as Qt's parser gives it, for a day that does not exist
}

} // namespace

QDate RegionalSettings::strToDate(const QString& text) const {
    if (const std::optional<QDate> date = fullNumericDate(shortDateFormat, text))
        return *date;
    return QDate::fromString(text, shortDateFormat);
}

QString RegionalSettings::timeToStr(QTime time) const {
    return time.toString(longTimeFormat);
}

QString RegionalSettings::longDayName(QDate date) const {
    const int weekday = date.isValid() ? date.dayOfWeek() : 0; // 1 for Monday
    if (weekday < 1 || weekday > static_cast<int>(weekdayNames.size()))
        return QString();
    return weekdayNames[static_cast<size_t>(weekday - 1)];
}

bool RegionalSettings::keyFits(QDate day, int width) const {
    if (!day.isValid())
        return false;
    const QString key = dateToStr(day);
    return !key.isEmpty() && key.size() <= width && strToDate(key) == day;
}

namespace {

// The last year from `from` to `to` for which `holds` is true, when it holds for every year before it;
// no value when it does not hold for `from`. A binary search: some fifteen steps for 8000 years.
std::optional<int> lastYearHolding(int from, int to, const std::function<bool(int)>& holds) {
    if (from > to || !holds(from))
        return std::nullopt;
    while (from < to) {
        const int middle = to - (to - from) / 2;
        if (holds(middle))
            from = middle;
        else
            to = middle - 1;
    }
    return from;
}

} // namespace

std::optional<DaySpan> RegionalSettings::keyedDays(DaySpan span, int width) const {
    if (!span.first.isValid() || !span.last.isValid() || span.first > span.last)
        return std::nullopt;
    DaySpan keyed = span;
    // From the start, the first year whose first day has a key that fits.
    for (int year = span.first.year() + 1; !keyFits(keyed.first, width); ++year) {
        if (year > span.last.year())
            return std::nullopt;
        keyed.first = QDate(year, 1, 1);
    }
    // From there on keys stop fitting as the years grow, if at all: two-digit years read back only up
    // to 1999, years past 9999 take a fifth digit.
    if (!keyFits(keyed.last, width)) {
        const auto year = lastYearHolding(keyed.first.year(), span.last.year() - 1,
                                          [&](int y) { return keyFits(QDate(y, 12, 31), width); });
        if (!year)
            return std::nullopt;
        keyed.last = QDate(*year, 12, 31);
    }
    if (keyed.first > keyed.last)
        return std::nullopt;

    // Within a year the key's length can change only with the month, the weekday and the day's number:
    // the 22nd to the 28th of every month meet every month with every weekday, with two-digit days. A
    // format of numbers only has its longest key on a two-digit day of a two-digit month.
    const int sample = keyed.first.year();
    const bool namesMonthsOrDays =
        shortDateFormat.contains(QLatin1String("MMM")) || shortDateFormat.contains(QLatin1String("ddd"));
    const int firstMonth = namesMonthsOrDays ? 1 : 12;
    const int firstDay = namesMonthsOrDays ? 22 : 28;
    for (int month = firstMonth; month <= 12; ++month) {
        for (int day = firstDay; day <= 28; ++day) {
            const QDate date(sample, month, day);
            if (keyed.contains(date) && !keyFits(date, width))
                return std::nullopt;
        }
    }
    return keyed;
}
