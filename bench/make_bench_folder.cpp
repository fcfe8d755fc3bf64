// Lays a program folder with a full diary for the start-up measures of scripts/bench.
//   make_bench_folder FOLDER [ENTRIES [LAST-DAY]]   (LAST-DAY as yyyy-MM-dd; 2011-06-10 unless given)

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
    const QDate last =
        argc > 3 ? QDate::fromString(QString::fromLatin1(argv[3]), Qt::ISODate) : QDate(2011, 6, 10);
    if (!last.isValid()) {
        std::fprintf(stderr, "LAST-DAY is a date written yyyy-MM-dd\n");
        return 2;
    }
    layBenchFolder(QString::fromLocal8Bit(argv[1]), entries, last);
    return 0;
}
