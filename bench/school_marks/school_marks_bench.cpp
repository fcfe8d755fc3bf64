// "Średnie ocen" over a full diary (3001 days, every lesson with marks, a test or quiz on most days):
// the school's averages (categories from the test and quiz fields, weights, two terms, predicted marks,
// the items not counted) beside the plain mean of every mark the window has always shown, in one run.
// Target: the school's averages within 1.3 times the plain mean, for one school year of the diary as
// the window shows it and for all of its days at once.

#include <benchmark/benchmark.h>

#include "diary/DiaryStats.h"
#include "school/marks/SchoolMarks.h"
#include "school/marks/WhatIf.h"

namespace {

const QDate FirstDay(2000, 1, 1);
const QDate YearFirst(2003, 9, 1);
const QDate YearLast(2004, 6, 30);

DiaryTable fullDiary() {
    static const char* const subjects[] = {"Matematyka", "Język polski",       "Fizyka",
                                           "Historia",   "Język angielski",    "Biologia",
                                           "Chemia",     "Wychowanie fizyczne"};
    static const char* const marks[] = {"5 4+ 3-", "4w2 +", "3 nb", "6 5-", "2+ 4 -", "5", "4- 3+ 5", "1 np"};
    static const char* const tests[] = {
        "Matematyka – ułamki", "J. polski", "", "Historia", "", "Bio.", "", ""};
    static const char* const quizzes[] = {"Fiz.", "", "ang", "Chemia", "WF", "", "matma", ""};
    DiaryTable table;
    for (int k = 1; k <= DiaryTable::SlotCount; ++k)
        table.edit(k, [&](TDiaryEntry& entry) {
            entry.setText(DiaryField::EntryDate, FirstDay.addDays(k).toString(QStringLiteral("yyyy-MM-dd")));
            entry.setText(DiaryField::TestSubject, QString::fromUtf8(tests[k % 8]));
            entry.setText(DiaryField::QuizSubject1, QString::fromUtf8(quizzes[k % 8]));
            entry.setText(DiaryField::OtherNote, QString(200, QLatin1Char('n')));
            for (int row = 1; row <= 8; ++row) {
                entry.setText(subjectField(row), QString::fromUtf8(subjects[(row + k) % 8]));
                entry.setText(markField(row), QString::fromUtf8(marks[(row * 3 + k) % 8]));
            }
        });
    return table;
}

const DiaryTable& diary() {
    static const DiaryTable table = fullDiary();
    return table;
}

// Argument 0: one school year, as the window shows it; 1: every day of the diary as one year.
QDate lastDay(const benchmark::State& state) {
    return state.range(0) == 0 ? YearLast : FirstDay.addDays(DiaryTable::SlotCount);
}
QDate firstDay(const benchmark::State& state) {
    return state.range(0) == 0 ? YearFirst : FirstDay;
}

void BM_PlainMean(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::polishDefaults();
    for (auto _ : state) {
        const auto days = DiaryStats::daysBetween(diary(), regional, firstDay(state), lastDay(state));
        benchmark::DoNotOptimize(DiaryStats::subjectMarks(days));
    }
}
BENCHMARK(BM_PlainMean)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SchoolAverages(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::polishDefaults();
    const SchoolMarks::MarkRules rules;
    const SchoolMarks::Terms terms = SchoolMarks::termsOf(firstDay(state), lastDay(state), rules);
    for (auto _ : state)
        benchmark::DoNotOptimize(SchoolMarks::yearMarks(diary(), regional, terms, rules));
}
BENCHMARK(BM_SchoolAverages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The marks alone, the days already chosen: what the school's rules add to the plain mean's work.
void BM_PlainMeanOfChosenDays(benchmark::State& state) {
    const auto days =
        DiaryStats::daysBetween(diary(), RegionalSettings::polishDefaults(), firstDay(state), lastDay(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(DiaryStats::subjectMarks(days));
}
BENCHMARK(BM_PlainMeanOfChosenDays)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SchoolAveragesOfChosenDays(benchmark::State& state) {
    const auto days =
        DiaryStats::daysBetween(diary(), RegionalSettings::polishDefaults(), firstDay(state), lastDay(state));
    const SchoolMarks::MarkRules rules;
    const SchoolMarks::Terms terms = SchoolMarks::termsOf(firstDay(state), lastDay(state), rules);
    for (auto _ : state)
        benchmark::DoNotOptimize(SchoolMarks::yearMarks(days, terms, rules));
}
BENCHMARK(BM_SchoolAveragesOfChosenDays)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Co muszę dostać?" for the subject with the most marks of the whole diary.
void BM_NeededMark(benchmark::State& state) {
    const SchoolMarks::MarkRules rules;
    const SchoolMarks::YearMarks year = SchoolMarks::yearMarks(
        diary(), RegionalSettings::polishDefaults(),
        SchoolMarks::termsOf(FirstDay, FirstDay.addDays(DiaryTable::SlotCount), rules), rules);
    const SchoolMarks::SubjectRow& subject = year.subjects.first();
    for (auto _ : state)
        benchmark::DoNotOptimize(SchoolMarks::neededMark(subject, {}, {SchoolMarks::Category::Test, {}, 2},
                                                         SchoolMarks::Period::Year, rules));
}
BENCHMARK(BM_NeededMark)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
