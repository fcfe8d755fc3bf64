#pragma once

#include <QString>

#include "diary/DiaryExport.h"
#include "platform/RegionalSettings.h"

// Where a mode without a window finds the diary: the program's folder (ending in '/'), why no file
// can be read there ("" when all is well) and the convention of the diary's date keys.
struct ProgramPlace {
    QString folder;
    QString folderProblem;
    RegionalSettings regional;

    // The folder of the running program, as Vardel's window finds it.
    static ProgramPlace ofThisProgram();
};

// What a mode without a window leaves behind for the terminal: its exit status and, on failure, one
// Polish line for standard error.
struct CommandResult {
    int status = 0;
    QString message;
};

// `Vardel --export-ics FILE` and `--export-csv FILE`: reads the diary beside the program (reading
// only: no lock is taken, nothing else is written, a running Vardel is not disturbed) and writes its
// export to `target` as the "Eksport" window does.
CommandResult runExport(const ProgramPlace& place, DiaryExport::Kind kind, const QString& target);
