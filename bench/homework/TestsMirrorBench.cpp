// The tests' folder kalendarz/ at the start of a diary of 1,000 tests and quizzes when nothing changed
// (every file read and compared, none written), one stored day (its three names looked at; one file
// written when its test changed), and the export's writer over a full diary of 9,003 events.
#include <benchmark/benchmark.h>

#include <deque>

#include <QTemporaryDir>

#include "diary/TestsCalendar.h"
#include "homework/TestsMirror.h"

namespace {

// `count` days from the start of a school year, each with a test and two quizzes.
struct BenchDiary {
    std::deque<TDiaryEntry> entries;
    std::vector<DiaryStats::DiaryDay> days;

    explicit BenchDiary(int count) {
        QDate date(2010, 9, 1);
        for (int i = 0; i < count; ++i, date = date.addDays(1)) {
            TDiaryEntry& entry = entries.emplace_back();
            entry.setText(DiaryField::EntryDate, date.toString(Qt::ISODate));
            entry.setText(DiaryField::TestSubject, QStringLiteral("Matematyka"));
            entry.setText(DiaryField::QuizSubject1, QString::fromUtf8("Język polski; „Lalka”"));
            entry.setText(DiaryField::QuizSubject2, QStringLiteral("Fizyka"));
            days.push_back({date, &entry});
        }
    }
};

void reportFailure(benchmark::State& state, const TestsMirror::Report& report, int expectedWrites) {
    if (report.written.size() != expectedWrites || !report.removed.isEmpty())
        state.SkipWithError("the folder was not as the diary");
}

void syncAllNothingChanged(benchmark::State& state) {
    QTemporaryDir work;
    const BenchDiary diary(334); // 1,002 events
    TestsMirror mirror(work.filePath(QStringLiteral("kalendarz")));
    reportFailure(state, mirror.syncAll(diary.days), 1002);
    for (auto _ : state)
        reportFailure(state, mirror.syncAll(diary.days), 0);
}
BENCHMARK(syncAllNothingChanged)->Unit(benchmark::kMillisecond);

void syncDayUnchanged(benchmark::State& state) {
    QTemporaryDir work;
    const BenchDiary diary(334);
    TestsMirror mirror(work.filePath(QStringLiteral("kalendarz")));
    mirror.syncAll(diary.days);
    const DiaryStats::DiaryDay day = diary.days[100];
    for (auto _ : state)
        reportFailure(state, mirror.syncDay(day.date, day.entry), 0);
}
BENCHMARK(syncDayUnchanged)->Unit(benchmark::kMicrosecond);

// The day's test changes at each store: one file written through the atomic replace (flushed to disk).
void syncDayOneTestChanged(benchmark::State& state) {
    QTemporaryDir work;
    BenchDiary diary(334);
    TestsMirror mirror(work.filePath(QStringLiteral("kalendarz")));
    mirror.syncAll(diary.days);
    TDiaryEntry& entry = diary.entries[100];
    const QDate date = diary.days[100].date;
    bool other = false;
    for (auto _ : state) {
        other = !other;
        entry.setText(DiaryField::TestSubject,
                      other ? QStringLiteral("Chemia") : QStringLiteral("Matematyka"));
        reportFailure(state, mirror.syncDay(date, &entry), 1);
    }
}
BENCHMARK(syncDayOneTestChanged)->Unit(benchmark::kMicrosecond);

// The export's calendar of a full diary: 3,001 days of a test and two quizzes, each with its alarm.
void testsCalendarFullDiary(benchmark::State& state) {
    const BenchDiary diary(3001);
    const QDateTime stamp = QDateTime::currentDateTimeUtc();
    for (auto _ : state)
        benchmark::DoNotOptimize(testsCalendar(diary.days, stamp));
}
BENCHMARK(testsCalendarFullDiary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
