// The program's own work on its real windows, under Qt's offscreen platform with the test desktop:
// a day change on a full diary against the raw atomic write of the same bytes, a day change with a
// test typed with and without the tests' calendar folder following it, the nearest-test search with
// its progress bar, loading a day's subjects, opening the largest sub-menu, and creating
// the five windows at start-up.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "bench/BenchFolder.h"
#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatPanel.h"
#include "diary/DiaryStats.h"
#include "diary/TestsCalendar.h"
#include "forms/statistics/AveragesCount.h"
#include "homework/TestsMirror.h"
#include "platform/AtomicFile.h"
#include "platform/DataFiles.h"
#include "support/ProgramLookApplication.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// The windows on a folder laid by layBenchFolder; today is a stored day.
struct BenchWindows : MainWindowHarness {
    explicit BenchWindows(int entries) {
        layBenchFolder(folder.path(), entries);
        platform.todayDate = QDate::fromString(StoredDayA, Qt::ISODate);
        start();
    }
    void chooseDay(const QString& key) {
        form->calendar().widget()->setSelectedDate(QDate::fromString(key, Qt::ISODate));
    }
};

// Rounds of day changes A -> C -> B -> D -> A, each a pupil's click: the day on screen is stored (the
// 2 MB file rewritten atomically) and the chosen day shown, with the plan's lessons for a new school
// day; `beforeChange` runs on the day on screen before each. The two new entries are taken out of the
// table again between rounds, so that every round is the same. Counter: the time of one day change.
template <typename BeforeChange>
void dayChangeRounds(benchmark::State& state, BenchWindows& w, BeforeChange beforeChange) {
    w.chooseDay(StoredDayA);
    for (auto _ : state) {
        for (const QString& key : {NewDayC, StoredDayB, NewDayD, StoredDayA}) {
            beforeChange();
            w.chooseDay(key);
        }
        state.PauseTiming();
        for (int k : {DiaryTable::SlotCount - 1, DiaryTable::SlotCount})
            w.form->DiaryTable.edit(k, [](TDiaryEntry& entry) { entry.bytes.fill(0); });
        w.form->EntryCount = w.form->DiaryTable.CountEntries();
        state.ResumeTiming();
    }
    if (!w.platform.messages.isEmpty() || !w.platform.errors.isEmpty())
        state.SkipWithError("a day change reported something");
    state.counters["per_day_change"] =
        benchmark::Counter(4, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One day change is the whole path a pupil's click takes; the round stores and shows two stored days
// and two new ones.
void BM_DayChangeFullDiary(benchmark::State& state) {
    BenchWindows w(DiaryTable::SlotCount - 2);
    dayChangeRounds(state, w, [] {});
}
BENCHMARK(BM_DayChangeFullDiary)->Unit(benchmark::kMillisecond)->UseRealTime();

// The limit of a day change: the same 1 998 666 bytes through the same atomic replace.
void BM_RawAtomicWriteOfAFullDiary(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dane.ekd"));
    const QByteArray bytes(qsizetype(DiaryTable::SlotCount) * TDiaryEntry::Size, 'x');
    for (auto _ : state)
        replaceFileAtomically(path, [&](QIODevice& out) { writeAllBytes(out, bytes); });
    // The time of one write, under the day change's counter: the benches of a day change report alike.
    state.counters["per_day_change"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawAtomicWriteOfAFullDiary)->Unit(benchmark::kMillisecond)->UseRealTime();

// The windows following their folders as the program starts them once the main window shows: zadania/
// read (there is none) and kalendarz/ brought up to the diary, then every stored day mirrored there.
// kalendarz/ is a link to one folder kept for the whole run, as a pupil may link it to a sync tool's
// folder: its first start writes some 3,300 files, the later benches' starts find it synced, as a
// pupil's daily start does. A folder copied and deleted for each bench would leave thousands of
// inodes freed a moment ago, and the file system looks slowly past those when it makes the next file:
// every file made while the bench runs, the diary's own temporary included, would pay for it.
bool followFolders(BenchWindows& w) {
    static QTemporaryDir keptForTheRun;
    const QString synced = keptForTheRun.filePath(QStringLiteral("kalendarz"));
    const QString calendar = DataFiles::testsCalendarFolder(w.platform.programFolder());
    if (!QDir().mkpath(synced) || !QFile::link(synced, calendar))
        return false;
    w.windows->startFollowingFolders();
    return QTest::qWaitFor([&] { return w.windows->testsMirror != nullptr; }, 10 * 60 * 1000);
}

// Storing a day with a test typed: the round of BM_DayChangeFullDiary with a test typed on each day
// before the next one is chosen, its subject changing from round to round, so that every store
// changes its day's test. Argument 1: the windows follow their folders as the program wires them, and
// each store also writes the test's file in kalendarz/; 0: the same typing and stores without the
// mirror. Target: 1 within 1.3 times 0.
void BM_DayChangeWithATestTyped(benchmark::State& state) {
    BenchWindows w(DiaryTable::SlotCount - 2);
    const bool mirrored = state.range(0) == 1;
    if (mirrored && !followFolders(w)) {
        state.SkipWithError("the folders were not followed");
        return;
    }
    QString subject;
    int changes = 0;
    dayChangeRounds(state, w, [&] {
        if (changes++ % 4 == 0)
            subject =
                subject == QStringLiteral("Chemia") ? QStringLiteral("Fizyka") : QStringLiteral("Chemia");
        w.form->entryEditor().testField()->setText(subject);
    });
    // The last day stored, D, has its test's file holding the last subject typed; without the mirror
    // there is no folder.
    const QString calendar = DataFiles::testsCalendarFolder(w.platform.programFolder());
    QFile lastTest(QDir(calendar).filePath(
        testEventUid(QDate::fromString(NewDayD, Qt::ISODate), DiaryField::TestSubject) +
        QStringLiteral(".ics")));
    const bool followed = lastTest.open(QIODevice::ReadOnly) && lastTest.readAll().contains(subject.toUtf8());
    if (mirrored ? !followed : QDir(calendar).exists())
        state.SkipWithError(mirrored ? "kalendarz/ did not follow the stored days"
                                     : "kalendarz/ was written");
    state.counters["per_day_change"] =
        benchmark::Counter(4, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DayChangeWithATestTyped)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the pupil waits for: 400 lookups with the bar repainted every fourth step. Argument: the
// number of entries (a full diary without a test in the coming year, or none).
void BM_SearchWithItsBar(benchmark::State& state) {
    BenchWindows w(static_cast<int>(state.range(0)));
    w.platform.todayDate = QDate(2030, 1, 1);
    for (auto _ : state) {
        w.form->FlatButton4Click();
        w.platform.messages.clear();
    }
}
BENCHMARK(BM_SearchWithItsBar)->Arg(DiaryTable::SlotCount)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LoadDaySubjects(benchmark::State& state) {
    BenchWindows w(DiaryTable::SlotCount);
    w.form->calendar().widget()->setSelectedDate(QDate(2011, 6, 14));
    for (auto _ : state)
        w.form->LoadDaySubjects();
}
BENCHMARK(BM_LoadDaySubjects)->Unit(benchmark::kMicrosecond);

// "Wyczyść pola", the largest sub-menu, opened with no pause: 77 one-pixel steps, each repainted.
void BM_OpenLargestSubMenu(benchmark::State& state) {
    BenchWindows w(DiaryTable::SlotCount);
    w.form->sidePanel().setMotion({w.form->sidePanel().motion().animation, 0});
    QWidget* button = w.form->findChild<QWidget*>(QStringLiteral("FlatButton1"));
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        w.form->CollapseSubMenus();
    }
}
BENCHMARK(BM_OpenLargestSubMenu)->Unit(benchmark::kMillisecond);

// What "Średnie ocen" counts for the school year of a full diary's last day, 2010/11 (its marks as the
// school counts them, the entries left out, one pass over the table), beside the plain mean of every
// mark the window used to show, measured in the same run. Target: within 1.3 times the plain mean.
void BM_AveragesWindowCount(benchmark::State& state) {
    BenchWindows w(DiaryTable::SlotCount);
    const MarkYears years;
    const SchoolMarks::MarkRules rules;
    const int startYear = years.containing(QDate(2011, 6, 10)).startYear;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            countSchoolYear(w.form->DiaryTable, w.platform.regionalSettings(), years, startYear, rules));
}
BENCHMARK(BM_AveragesWindowCount)->Unit(benchmark::kMillisecond);

void BM_AveragesPlainMean(benchmark::State& state) {
    BenchWindows w(DiaryTable::SlotCount);
    const SchoolYear year = MarkYears().containing(QDate(2011, 6, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(DiaryStats::subjectMarks(DiaryStats::daysBetween(
            w.form->DiaryTable, w.platform.regionalSettings(), year.first, year.last)));
}
BENCHMARK(BM_AveragesPlainMean)->Unit(benchmark::kMillisecond);

// The start-up work without the window system: the five windows created in order, each with its
// create step, on a folder with a full diary.
void BM_CreateTheFiveWindows(benchmark::State& state) {
    QTemporaryDir folder;
    layBenchFolder(folder.path(), DiaryTable::SlotCount);
    FakePlatform platform(folder.path());
    for (auto _ : state) {
        TForm1 form(platform);
        TUstawPlanLekcji plan(platform, &form);
        TOProgramie about(platform, &form);
        TUstawienia settings(platform, &form);
        Tdrukuj_wpis preview(platform, &form);
        benchmark::DoNotOptimize(&preview);
    }
}
BENCHMARK(BM_CreateTheFiveWindows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ProgramLookApplication app(argc, argv, ProgramLookApplication::Platform::Offscreen);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
