// "Is this a school day?" for every day of the hundred years 2000–2099, as the month calendar asks it
// for each cell it paints: a calendar that has seen those years, one asked for the first time (its
// years computed on the way), and the day with its reason's name. The reference is the least any
// answer costs: whether the day is Monday to Friday, over the same days.

#include <benchmark/benchmark.h>

#include <optional>

#include "school/calendar/SchoolCalendar.h"

namespace {

const QDate FirstDay(2000, 1, 1);
const QDate LastDay(2099, 12, 31);

SchoolSettings pupilSettings() {
    SchoolSettings settings;
    settings.voivodeship = Voivodeship::Mazowieckie;
    settings.ownDaysOff = {{QDate(2026, 10, 14), QStringLiteral("Dzień Edukacji Narodowej")},
                           {QDate(2026, 11, 10), QString()},
                           {QDate(2027, 5, 4), QStringLiteral("Matura")}};
    settings.winterHolidayStarts = {QDate(2028, 1, 17)};
    return settings;
}

template <typename Ask> void everyDay(benchmark::State& state, Ask ask) {
    const qint64 days = FirstDay.daysTo(LastDay) + 1;
    for (auto _ : state) {
        int schoolDays = 0;
        for (QDate date = FirstDay; date <= LastDay; date = date.addDays(1))
            schoolDays += ask(date);
        benchmark::DoNotOptimize(schoolDays);
    }
    state.SetItemsProcessed(state.iterations() * days);
    // Seconds per day asked.
    state.counters["per_day"] = benchmark::Counter(
        double(days), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WeekdayOnlyEveryDayOf100Years(benchmark::State& state) {
    everyDay(state, [](QDate date) { return date.dayOfWeek() <= Qt::Friday; });
}
BENCHMARK(BM_WeekdayOnlyEveryDayOf100Years)->Unit(benchmark::kMillisecond);

void BM_IsSchoolDayEveryDayOf100Years(benchmark::State& state) {
    const SchoolCalendar calendar(pupilSettings());
    for (QDate date = FirstDay; date <= LastDay; date = date.addDays(1))
        calendar.isSchoolDay(date); // every year seen once
    everyDay(state, [&calendar](QDate date) { return calendar.isSchoolDay(date); });
}
BENCHMARK(BM_IsSchoolDayEveryDayOf100Years)->Unit(benchmark::kMillisecond);

void BM_FirstAskEveryDayOf100Years(benchmark::State& state) {
    const SchoolSettings settings = pupilSettings();
    everyDay(state, [&settings, calendar = std::optional<SchoolCalendar>()](QDate date) mutable {
        if (date == FirstDay)
            calendar.emplace(settings); // a new calendar for each pass over the hundred years
        return calendar->isSchoolDay(date);
    });
}
BENCHMARK(BM_FirstAskEveryDayOf100Years)->Unit(benchmark::kMillisecond);

void BM_DayWithReasonEveryDayOf100Years(benchmark::State& state) {
    const SchoolCalendar calendar(pupilSettings());
    everyDay(state, [&calendar](QDate date) { return calendar.day(date).reason.isEmpty(); });
}
BENCHMARK(BM_DayWithReasonEveryDayOf100Years)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
