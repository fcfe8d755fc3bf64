#pragma once

#include <QString>

#include "app/ProgramPlace.h"
#include "diary/DiaryExport.h"

// `Vardel --export-ics FILE` and `--export-csv FILE`: reads the diary beside the program (reading
// only: no lock is taken, nothing else is written, a running Vardel is not disturbed) and writes its
// export to `target` (a command-line argument, see ArgumentText.h) as the "Eksport" window does.
CommandResult runExport(const ProgramPlace& place, DiaryExport::Kind kind, const QString& target);
