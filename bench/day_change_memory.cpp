// Resident memory growth over many day changes on the real windows (offscreen, test desktop): the
// program must not keep anything per day change.
//   day_change_memory [CHANGES]   prints: growth_kb=<kB> changes=<n>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QCalendarWidget>

#include "bench/BenchFolder.h"
#include "support/ProgramLookApplication.h"
#include "ui/MainWindowHarness.h"

namespace {

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    ProgramLookApplication app(argc, argv, ProgramLookApplication::Platform::Offscreen);
    const int changes = argc > 1 ? std::atoi(argv[1]) : 10000;

    MainWindowHarness h;
    layBenchFolder(h.folder.path(), 200);
    h.platform.todayDate = QDate::fromString(StoredDayA, Qt::ISODate);
    h.start();
    // Four stored days in turn, so that the table stops growing after the first round.
    const QDate days[] = {QDate(2011, 6, 9), QDate(2011, 6, 14), QDate(2011, 6, 8), QDate(2011, 6, 15)};
    const auto changeDays = [&](int count) {
        for (int i = 0; i < count; ++i) {
            h.form->calendar().widget()->setSelectedDate(days[i % 4]);
            QApplication::processEvents();
        }
    };
    changeDays(1000); // warm-up: caches, fonts and the first allocations
    const long before = residentKilobytes();
    changeDays(changes);
    const long after = residentKilobytes();
    if (!h.platform.errors.isEmpty()) {
        std::fprintf(stderr, "a day change failed\n");
        return 1;
    }
    std::printf("growth_kb=%ld changes=%d\n", after - before, changes);
    return 0;
}
