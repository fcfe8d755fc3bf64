#include "school/calendar/SchoolSettings.h"

#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/PlikiINI.h"
#include "platform/RegionalSettings.h"
#include "school/calendar/SchoolYearRules.h"
#include "school/calendar/WinterHolidays.h"

namespace {

const QString SchoolSection = QStringLiteral("Szkola");
const QString VoivodeshipKey = QStringLiteral("Wojewodztwo");
const QString WinterSection = QStringLiteral("Ferie zimowe");
const QString WinterKey = QStringLiteral("Poczatek");
const QString DaysOffSection = QStringLiteral("Dni wolne");
const QString DayOffKey = QStringLiteral("Dzien");

// More numbered keys than any pupil writes; a file is not read past them.
constexpr int MostKeys = 1000;

QString isoText(QDate date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A date written yyyy-MM-dd, nothing else.
std::optional<QDate> parseDate(QStringView text) {
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// "2026-11-10", or the date, blanks and the day's name.
std::optional<OwnDayOff> parseDayOff(const QString& text) {
    const QString trimmed = text.trimmed();
    const auto date = parseDate(QStringView(trimmed).left(10));
    if (!date || (trimmed.size() > 10 && !trimmed[10].isSpace()))
        return std::nullopt;
    return OwnDayOff{*date, trimmed.mid(10).simplified()};
}

QString yearName(const SchoolYear& year) {
    return QStringLiteral("%1/%2").arg(year.startYear).arg(year.startYear + 1);
}

struct Checked {
    SchoolSettings settings;
    std::optional<QString> problem; // the first
};

// The good values and the first bad one, each value checked once, in the order of the window.
Checked check(const SchoolSettingsText& text) {
    Checked result;
    const auto refuse = [&result](const QString& why) {
        if (!result.problem)
            result.problem = why;
    };

    const QString voivodeship = text.voivodeship.trimmed();
    if (!voivodeship.isEmpty()) {
        result.settings.voivodeship = Voivodeships::fromName(voivodeship);
        if (!result.settings.voivodeship)
            refuse(QStringLiteral("Nie ma województwa „%1”: wybierz jedno z szesnastu albo żadne.")
                       .arg(voivodeship));
    }

    std::vector<OwnDayOff>& days = result.settings.ownDaysOff;
    for (const QString& line : text.ownDaysOff) {
        if (line.trimmed().isEmpty())
            continue;
        const auto day = parseDayOff(line);
        if (!day) {
            refuse(QStringLiteral("Dzień wolny „%1” nie zaczyna się datą w postaci rrrr-mm-dd "
                                  "(na przykład 2026-11-10).")
                       .arg(line.trimmed()));
            continue;
        }
        if (std::any_of(days.begin(), days.end(), [&](const OwnDayOff& d) { return d.date == day->date; })) {
            refuse(QStringLiteral("Dzień wolny %1 jest na liście dwa razy.").arg(isoText(day->date)));
            continue;
        }
        days.push_back(*day);
    }

    std::vector<QDate>& starts = result.settings.winterHolidayStarts;
    for (const QString& line : text.winterHolidayStarts) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const auto start = parseDate(trimmed);
        if (!start) {
            refuse(QStringLiteral("Początek ferii zimowych „%1” nie jest datą w postaci rrrr-mm-dd "
                                  "(na przykład 2028-01-17).")
                       .arg(trimmed));
            continue;
        }
        if (start->dayOfWeek() != Qt::Monday) {
            refuse(QStringLiteral("Ferie zimowe zaczynają się w poniedziałek, a %1 to %2.")
                       .arg(trimmed, RegionalSettings::polishDefaults().longDayName(*start)));
            continue;
        }
        const SchoolYear year = SchoolYearRules::classesContaining(*start);
        if (WinterHolidays::hasTable(year.startYear)) {
            refuse(QStringLiteral("Ferie zimowe roku szkolnego %1 są znane dla każdego województwa: "
                                  "początek %2 nie jest potrzebny.")
                       .arg(yearName(year), trimmed));
            continue;
        }
        if (!year.last.isValid() || WinterHolidays::from(*start).last > year.last) {
            refuse(QStringLiteral("Dwa tygodnie ferii zimowych od %1 nie mieszczą się w roku szkolnym: "
                                  "zajęcia roku %2 kończą się %3.")
                       .arg(trimmed, yearName(year), isoText(year.last)));
            continue;
        }
        const auto same = std::find_if(starts.begin(), starts.end(), [&](QDate other) {
            return SchoolYearRules::classesContaining(other).startYear == year.startYear;
        });
        if (same != starts.end()) {
            refuse(QStringLiteral("Rok szkolny %1 ma dwa początki ferii zimowych: %2 i %3.")
                       .arg(yearName(year), isoText(*same), trimmed));
            continue;
        }
        starts.push_back(*start);
    }
    return result;
}

} // namespace

QString SchoolSettings::path(const QString& programFolder) {
    return programFolder + QStringLiteral("Ustawienia/Szkola.ini");
}

SchoolSettings SchoolSettings::read(const QString& fileName) {
    const QByteArray file = IniText::readFile(fileName);
    SchoolSettingsText text;
    text.voivodeship = IniText::value(file, SchoolSection, VoivodeshipKey);
    const auto numbered = [&file](const QString& section, const QString& key) {
        QStringList values;
        for (int i = 1; i <= MostKeys; ++i) {
            const QString value = IniText::value(file, section, key + QString::number(i));
            if (value.isEmpty())
                break;
            values << value;
        }
        return values;
    };
    text.winterHolidayStarts = numbered(WinterSection, WinterKey);
    text.ownDaysOff = numbered(DaysOffSection, DayOffKey);
    return text.settings();
}

void SchoolSettings::write(const QString& fileName) const {
    QByteArray file = IniText::withValue(QByteArray(), SchoolSection, VoivodeshipKey,
                                         voivodeship ? Voivodeships::name(*voivodeship) : QString());
    int number = 0;
    for (QDate start : winterHolidayStarts)
        file = IniText::withValue(file, WinterSection, WinterKey + QString::number(++number), isoText(start));
    number = 0;
    for (const OwnDayOff& day : ownDaysOff) {
        const QString name = day.name.simplified();
        file = IniText::withValue(file, DaysOffSection, DayOffKey + QString::number(++number),
                                  name.isEmpty() ? isoText(day.date)
                                                 : isoText(day.date) + QLatin1Char(' ') + name);
    }
    replaceFileAtomically(fileName, [&file](QIODevice& out) { writeAllBytes(out, file); });
}

SchoolSettingsText SchoolSettingsText::of(const SchoolSettings& settings) {
    SchoolSettingsText text;
    if (settings.voivodeship)
        text.voivodeship = Voivodeships::name(*settings.voivodeship);
    for (QDate start : settings.winterHolidayStarts)
        text.winterHolidayStarts << isoText(start);
    for (const OwnDayOff& day : settings.ownDaysOff)
        text.ownDaysOff << (day.name.isEmpty() ? isoText(day.date)
                                               : isoText(day.date) + QLatin1Char(' ') + day.name);
    return text;
}

std::optional<QString> SchoolSettingsText::problem() const {
    return check(*this).problem;
}

SchoolSettings SchoolSettingsText::settings() const {
    return check(*this).settings;
}
