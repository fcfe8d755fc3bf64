// The homework folder as the program meets it: load() of a folder of a thousand items (a school
// year's homework and more), each file opened, read and parsed by libical, against an empty folder,
// the least a load costs; and add() of one item, its file written in one step and flushed to disk.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/homework/BenchHomework.h"
#include "homework/HomeworkFolder.h"

namespace {

void BM_LoadFolder(benchmark::State& state) {
    QTemporaryDir temporary;
    const QString path = temporary.path() + QStringLiteral("/zadania");
    HomeworkFolder folder(path);
    folder.load();
    for (int number = 0; number < state.range(0); ++number)
        folder.add(benchHomeworkItem(number));
    for (auto _ : state) {
        const HomeworkFolder::Contents& contents = folder.load();
        benchmark::DoNotOptimize(contents.files.size());
        if (contents.files.size() != size_t(state.range(0)) || !contents.leftAlone.empty())
            state.SkipWithError("the folder did not read back whole");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadFolder)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_AddItem(benchmark::State& state) {
    QTemporaryDir temporary;
    HomeworkFolder folder(temporary.path() + QStringLiteral("/zadania"));
    folder.load();
    int number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.add(benchHomeworkItem(number++)).uid);
}
BENCHMARK(BM_AddItem)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
