#pragma once

#include <optional>

#include <QDate>

#include "platform/RegionalSettings.h"
#include "school/calendar/Voivodeship.h"

// The two weeks of winter holidays ("ferie zimowe"), which the minister sets for each voivodeship and
// school year. The published tables are known for some school years; for any other year the pupil
// types the first day.
namespace WinterHolidays {

constexpr int Days = 14;

// The school years (by the calendar year they begin in) whose table is known.
constexpr int FirstTableYear = 2025;
constexpr int LastTableYear = 2026;

bool hasTable(int startYear);

// The voivodeship's winter holidays from the published table; no value for a school year without one.
std::optional<DaySpan> published(Voivodeship voivodeship, int startYear);

// The two weeks from their first day.
inline DaySpan from(QDate first) {
    return {first, first.addDays(Days - 1)};
}

} // namespace WinterHolidays
