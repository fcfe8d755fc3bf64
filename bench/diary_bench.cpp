// The diary's hot paths on a full table (3001 days, about 2 MB): a day change looks a key up twice
// and rewrites the whole file; start-up reads it once; the nearest-test search looks 400 days up.
// Target: a save of a full diary well under 50 ms, so that a day change never feels slow; the search's
// 400 lookups of a full table well under the 100 repaints of its progress bar (a few ms). The
// calendar's marks of one month, redone at every save and page change: well under 1 ms.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "diary/DiaryFile.h"
#include "diary/DiaryStats.h"
#include "diary/NearestTest.h"

namespace {

void fillTable(DiaryTable& table) {
    const QDate first(2000, 1, 1);
    for (int k = 1; k <= DiaryTable::SlotCount; ++k)
        table.edit(k, [&](TDiaryEntry& entry) {
            entry.setText(DiaryField::EntryDate, first.addDays(k).toString(QStringLiteral("yyyy-MM-dd")));
            entry.setText(DiaryField::TestSubject, QStringLiteral("Matematyka"));
            entry.setText(DiaryField::OtherNote, QString(200, QLatin1Char('n')));
        });
}

void BM_FindEntryLastOfFullTable(benchmark::State& state) {
    DiaryTable table;
    fillTable(table);
    const QString last =
        QDate(2000, 1, 1).addDays(DiaryTable::SlotCount).toString(QStringLiteral("yyyy-MM-dd"));
    for (auto _ : state)
        benchmark::DoNotOptimize(table.FindEntry(last));
}
BENCHMARK(BM_FindEntryLastOfFullTable);

// One pass over a full table for the visible month, however many of its days hold an entry.
void BM_MonthMarksOfFullTable(benchmark::State& state) {
    DiaryTable table;
    fillTable(table);
    const RegionalSettings regional = RegionalSettings::polishDefaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(DiaryStats::monthMarks(table, regional, 2004, 3));
}
BENCHMARK(BM_MonthMarksOfFullTable)->Unit(benchmark::kMicrosecond);

// "Średnie ocen" over a full table: the year's days and their subjects' marks.
void BM_SchoolYearAveragesOfFullTable(benchmark::State& state) {
    DiaryTable table;
    fillTable(table);
    for (int k = 1; k <= DiaryTable::SlotCount; ++k)
        table.edit(k, [](TDiaryEntry& entry) {
            for (int row = 1; row <= 8; ++row) {
                entry.setText(subjectField(row), QStringLiteral("Przedmiot %1").arg(row));
                entry.setText(markField(row), QStringLiteral("5 4+ 3-"));
            }
        });
    const RegionalSettings regional = RegionalSettings::polishDefaults();
    for (auto _ : state) {
        const auto days = DiaryStats::daysBetween(table, regional, QDate(2003, 9, 1), QDate(2004, 6, 30));
        benchmark::DoNotOptimize(DiaryStats::subjectMarks(days));
    }
}
BENCHMARK(BM_SchoolYearAveragesOfFullTable)->Unit(benchmark::kMillisecond);

// A full table and the file dane.ekd of a temporary folder, written from it once.
struct FullDiaryFile {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dane.ekd"));
    DiaryTable table;
    FullDiaryFile() {
        fillTable(table);
        WriteDiaryFile(path, table, DiaryTable::SlotCount);
    }
};

void BM_WriteFullDiaryFile(benchmark::State& state) {
    FullDiaryFile diary;
    for (auto _ : state)
        WriteDiaryFile(diary.path, diary.table, DiaryTable::SlotCount);
}
BENCHMARK(BM_WriteFullDiaryFile)->Unit(benchmark::kMillisecond);

void BM_ReadFullDiaryFile(benchmark::State& state) {
    const FullDiaryFile diary;
    for (auto _ : state) {
        DiaryTable table;
        benchmark::DoNotOptimize(ReadDiaryFile(diary.path, table));
    }
}
BENCHMARK(BM_ReadFullDiaryFile)->Unit(benchmark::kMillisecond);

// The search's worst case: a full table with no entry in the 400 days searched, so that every lookup
// counts and scans all 3001 slots and nothing is found. Argument 1: the same under dd.MM.yyyy.
void BM_NearestTestFullTableNothingFound(benchmark::State& state) {
    DiaryTable table;
    fillTable(table);
    RegionalSettings regional = RegionalSettings::polishDefaults();
    if (state.range(0) == 1)
        regional.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    for (auto _ : state)
        benchmark::DoNotOptimize(NearestTest::find(table, QDate(2030, 3, 5), regional));
}
BENCHMARK(BM_NearestTestFullTableNothingFound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reference for the lookups: the same walk over an empty diary.
void BM_NearestTestEmptyTable(benchmark::State& state) {
    const DiaryTable table;
    const RegionalSettings regional = RegionalSettings::polishDefaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(NearestTest::find(table, QDate(2030, 3, 5), regional));
}
BENCHMARK(BM_NearestTestEmptyTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
