// Lays a program folder with a full diary for the start-up measures of scripts/bench.
//   make_bench_folder FOLDER [ENTRIES]

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>

#include "bench/BenchFolder.h"
#include "diary/DiaryTable.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [ENTRIES]\n", argv[0]);
        return 2;
    }
    const int entries = argc > 2 ? std::atoi(argv[2]) : DiaryTable::SlotCount;
    layBenchFolder(QString::fromLocal8Bit(argv[1]), entries);
    return 0;
}
