// Lays a pupil's homework in zadania/ of a program folder, for the start-up measures of scripts/bench:
// COUNT items added one by one as the program adds them, each in its own file.
//   make_homework_folder FOLDER COUNT

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>

#include "bench/homework/BenchHomework.h"
#include "homework/HomeworkFolder.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 || std::atoi(argv[2]) < 0) {
        std::fprintf(stderr, "usage: %s FOLDER COUNT\n", argv[0]);
        return 2;
    }
    QString programFolder = QString::fromLocal8Bit(argv[1]);
    if (!programFolder.endsWith(u'/'))
        programFolder += u'/';
    HomeworkFolder folder(DataFiles::homeworkFolder(programFolder));
    folder.load();
    try {
        for (int number = 0, count = std::atoi(argv[2]); number < count; ++number)
            folder.add(benchHomeworkItem(number));
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
