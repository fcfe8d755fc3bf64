#pragma once

#include <QString>

#include "app/CommandLine.h"
#include "app/ProgramPlace.h"
#include "diary/DiaryExport.h"

// `Vardel --export-ics FILE`, `--export-csv FILE` and `--export-xlsx FILE`: reads the diary beside the
// program (reading only: no lock is taken, nothing else is written, a running Vardel is not disturbed)
// and writes its export to `target` (a command-line argument, see ArgumentText.h) as the "Eksport"
// window does, the marks counted by the pupil's settings beside the program (the school year's days
// and Ustawienia/Oceny.ini). With `withHomework` the calendar holds the open homework of zadania/
// beside the program after the tests (homework/HomeworkExport.h).
CommandResult runExport(const ProgramPlace& place, DiaryExport::Kind kind, const QString& target,
                        bool withHomework = false);
// The export the command line asks for (ExportIcs, ExportCsv or ExportXlsx) into its file.
CommandResult runExport(const ProgramPlace& place, const CommandLine& command);

// The export of a command line's mode: the calendar for ExportIcs, the CSV for ExportCsv, the
// workbook for ExportXlsx.
DiaryExport::Kind exportKindOf(CommandLine::Mode mode);
