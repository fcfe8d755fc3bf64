#pragma once

#include <QString>

#include "diary/DiaryExport.h"

class Platform;

// What a mode without a window leaves behind for the terminal: its exit status and, on failure, one
// Polish line for standard error.
struct CommandResult {
    int status = 0;
    QString message;
};

// `Vardel --export-ics FILE` and `--export-csv FILE`: reads the diary beside the program (reading
// only: no lock is taken, nothing else is written, a running Vardel is not disturbed) and writes its
// export to `target` as the "Eksport" window does.
CommandResult runExport(Platform& platform, DiaryExport::Kind kind, const QString& target);
