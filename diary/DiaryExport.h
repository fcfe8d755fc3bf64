#pragma once

#include <vector>

#include <QDateTime>
#include <QString>

#include "diary/DiaryStats.h"
#include "diary/MarksSheet.h"
#include "diary/TestsCalendar.h"

// The exports of the diary, one path for the "Eksport" window and the command line: the tests and
// quizzes for a calendar (TestsCalendar.h) and the marks, counted as the school counts them, for a
// spreadsheet as CSV or as an Excel workbook (MarksSheet.h). An export is written through the atomic
// replace, so a failed one leaves any old file at its place whole; it never writes a file of the
// program's own (ProgramOwnFiles.h), whatever name it is given.
namespace DiaryExport {

enum class Kind { TestsCalendar, MarksSheet, MarksWorkbook };

// What the calendar holds besides the tests and quizzes: the hour of their alarms the evening before,
// and further components after them (the open homework's VTODOs, homework/HomeworkExport.h).
struct CalendarContents {
    int alarmHour = DefaultAlarmHour;
    QByteArray furtherComponents;
};

// The name an export is offered under in the save dialog: "Vardel-sprawdziany.ics", "Vardel-oceny.csv",
// "Vardel-oceny.xlsx".
QString defaultFileName(Kind kind);

// Writes the export of the days (in date order, DiaryStats::everyDay) to `nativePath` (the system's
// bytes, which need not be UTF-8), the marks counted by `counting`, the calendar holding `calendar`
// besides the tests; `stamp` is the moment of the export. A path that would replace one of the files
// of the program in `programFolder` is refused. Throws FileError with the file's name and the reason.
void write(const QByteArray& nativePath, Kind kind, const std::vector<DiaryStats::DiaryDay>& days,
           const QDateTime& stamp, const QString& programFolder, const MarkCounting& counting,
           const CalendarContents& calendar = CalendarContents());

} // namespace DiaryExport
