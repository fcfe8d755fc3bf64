#include "school/calendar/SchoolCalendar.h"

#include <algorithm>

#include "diary/SchoolHolidays.h"
#include "school/calendar/SchoolYearRules.h"
#include "school/calendar/WinterHolidays.h"

namespace {

unsigned char codeFor(DayKind kind, PublicHoliday holiday = PublicHoliday::None) {
    return static_cast<unsigned char>(static_cast<int>(kind) | static_cast<int>(holiday) << 4);
}

DayKind kindOf(unsigned char code) {
    return static_cast<DayKind>(code & 0x0F);
}

PublicHoliday holidayOf(unsigned char code) {
    return static_cast<PublicHoliday>(code >> 4);
}

// How far nextSchoolDay looks: further than the summer holidays and any break next to them.
constexpr int LongestSearch = 400;

} // namespace

SchoolCalendar::SchoolCalendar(SchoolSettings settings) : m_settings(std::move(settings)) {
    for (const OwnDayOff& day : m_settings.ownDaysOff)
        if (day.date.isValid() && !m_ownNames.contains(day.date.toJulianDay()))
            m_ownNames.insert(day.date.toJulianDay(), day.name);
}

SchoolCalendar::SchoolCalendar(const SchoolCalendar& other) : SchoolCalendar(other.m_settings) {}

SchoolCalendar& SchoolCalendar::operator=(const SchoolCalendar& other) {
    if (this != &other)
        *this = SchoolCalendar(other.m_settings);
    return *this;
}

SchoolCalendar::SchoolCalendar(SchoolCalendar&& other) noexcept
    : m_settings(std::move(other.m_settings)), m_ownNames(std::move(other.m_ownNames)),
      m_years(std::move(other.m_years)), m_recent(other.m_recent) {
    other.m_years.clear();
    other.m_recent = nullptr;
}

SchoolCalendar& SchoolCalendar::operator=(SchoolCalendar&& other) noexcept {
    if (this != &other) {
        m_settings = std::move(other.m_settings);
        m_ownNames = std::move(other.m_ownNames);
        m_years = std::move(other.m_years);
        m_recent = other.m_recent;
        other.m_years.clear();
        other.m_recent = nullptr;
    }
    return *this;
}

std::optional<DaySpan> SchoolCalendar::winterHolidays(int startYear) const {
    if (!m_settings.voivodeship)
        return std::nullopt;
    if (WinterHolidays::hasTable(startYear))
        return WinterHolidays::published(*m_settings.voivodeship, startYear);
    for (QDate start : m_settings.winterHolidayStarts)
        if (start.isValid() && SchoolYearRules::classesContaining(start).startYear == startYear)
            return WinterHolidays::from(start);
    return std::nullopt;
}

SchoolCalendar::Year SchoolCalendar::computeYear(int number) const {
    const QDate newYear(number, 1, 1);
    Year year{};
    year.firstDay = newYear.toJulianDay();
    year.days = newYear.daysInYear();
    const int firstWeekday = newYear.dayOfWeek();
    for (int i = 0; i < year.days; ++i)
        year.codes[i] = codeFor((firstWeekday - 1 + i) % 7 >= 5 ? DayKind::Weekend : DayKind::SchoolDay);
    if (number < PublicHolidays::FirstYear || number > PublicHolidays::LastYear)
        return year;

    // Each later mark takes the place of the earlier ones: the order is the reverse of precedence.
    const auto mark = [&year](DaySpan span, unsigned char code) {
        if (!span.first.isValid() || !span.last.isValid())
            return;
        const qint64 from = std::max<qint64>(span.first.toJulianDay() - year.firstDay, 0);
        const qint64 to = std::min<qint64>(span.last.toJulianDay() - year.firstDay, year.days - 1);
        for (qint64 i = from; i <= to; ++i)
            year.codes[i] = code;
    };
    const QDate lastBefore = SchoolYearRules::lastDayOfClasses(number - 1);
    const QDate firstAfter = SchoolYearRules::firstDayOfClasses(number);
    if (lastBefore.isValid() && firstAfter.isValid())
        mark({lastBefore.addDays(1), firstAfter.addDays(-1)}, codeFor(DayKind::SummerHolidays));
    for (int startYear : {number - 1, number})
        if (const auto winter = winterHolidays(startYear))
            mark(*winter, codeFor(DayKind::WinterHolidays));
    mark(SchoolYearRules::easterBreak(number), codeFor(DayKind::EasterBreak));
    mark(SchoolYearRules::christmasBreak(number), codeFor(DayKind::ChristmasBreak));
    for (auto own = m_ownNames.cbegin(); own != m_ownNames.cend(); ++own)
        if (own.key() >= year.firstDay && own.key() < year.firstDay + year.days)
            year.codes[own.key() - year.firstDay] = codeFor(DayKind::OwnDayOff);
    for (const PublicHolidays::Dated& holiday : PublicHolidays::ofYear(number))
        year.codes[holiday.date.toJulianDay() - year.firstDay] =
            codeFor(DayKind::PublicHoliday, holiday.holiday);
    return year;
}

const SchoolCalendar::Year& SchoolCalendar::year(int number) const {
    auto found = m_years.find(number);
    if (found == m_years.end())
        found = m_years.emplace(number, computeYear(number)).first;
    return found->second;
}

unsigned char SchoolCalendar::codeOf(QDate date) const {
    const qint64 julianDay = date.toJulianDay();
    if (m_recent == nullptr || julianDay < m_recent->firstDay ||
        julianDay >= m_recent->firstDay + m_recent->days)
        m_recent = &year(date.year());
    return m_recent->codes[julianDay - m_recent->firstDay];
}

CalendarDay SchoolCalendar::day(QDate date) const {
    if (!date.isValid())
        return {};
    const unsigned char code = codeOf(date);
    CalendarDay day{kindOf(code), holidayOf(code), QString()};
    switch (day.kind) {
    case DayKind::SchoolDay:
        break;
    case DayKind::Weekend:
        day.reason =
            date.dayOfWeek() == Qt::Saturday ? QStringLiteral("Sobota") : QStringLiteral("Niedziela");
        break;
    case DayKind::PublicHoliday:
        day.reason = PublicHolidays::name(day.holiday);
        break;
    case DayKind::SummerHolidays:
        day.reason = QStringLiteral("Wakacje");
        break;
    case DayKind::ChristmasBreak:
    case DayKind::EasterBreak:
        day.reason = QStringLiteral("Przerwa świąteczna");
        break;
    case DayKind::WinterHolidays:
        day.reason = QStringLiteral("Ferie zimowe");
        break;
    case DayKind::OwnDayOff:
        day.reason = m_ownNames.value(date.toJulianDay());
        if (day.reason.isEmpty())
            day.reason = QStringLiteral("Dzień wolny od zajęć");
        break;
    }
    return day;
}

bool SchoolCalendar::isSchoolDay(QDate date) const {
    return !date.isValid() || kindOf(codeOf(date)) == DayKind::SchoolDay;
}

bool SchoolCalendar::prefillsLessons(QDate date) const {
    if (!date.isValid())
        return !isSchoolHoliday(date);
    const DayKind kind = kindOf(codeOf(date));
    if (kind == DayKind::PublicHoliday)
        return false;
    if (m_settings.voivodeship)
        return kind == DayKind::SchoolDay;
    return !isSchoolHoliday(date);
}

QDate SchoolCalendar::nextSchoolDay(QDate day) const {
    if (!day.isValid())
        return day;
    for (int ahead = 1; ahead <= LongestSearch; ++ahead) {
        const QDate next = day.addDays(ahead);
        if (isSchoolDay(next))
            return next;
    }
    // Only days off the pupil listed for more than a year can end here: the next weekday, then.
    QDate next = day.addDays(1);
    while (next.dayOfWeek() > Qt::Friday)
        next = next.addDays(1);
    return next;
}

SchoolYear SchoolCalendar::classesContaining(QDate day) {
    return SchoolYearRules::classesContaining(day);
}
