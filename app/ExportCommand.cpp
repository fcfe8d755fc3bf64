#include "app/ExportCommand.h"

#include <QDateTime>
#include <QFile>

#include "app/ArgumentText.h"
#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "diary/Reminders.h"
#include "homework/HomeworkExport.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"

CommandResult runExport(const ProgramPlace& place, DiaryExport::Kind kind, const QString& target,
                        bool withHomework) {
    DiaryTable table;
    QString failure;
    if (!readProgramDiary(place, table, failure))
        return {ExitFailed, failure};
    const auto days = DiaryStats::everyDay(table, place.regional);
    const QByteArray nativeTarget = argumentBytes(target);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    try {
        DiaryExport::CalendarContents calendar;
        calendar.alarmHour = Reminders::eveningHour(DataFiles::settingsPath(place.folder));
        if (withHomework && kind == DiaryExport::Kind::TestsCalendar)
            calendar.furtherComponents = openHomeworkComponents(DataFiles::homeworkFolder(place.folder), now);
        DiaryExport::write(nativeTarget, kind, days, now, place.folder,
                           MarkCounting::ofProgramFolder(place.folder, place.regional.dateSeparator),
                           calendar);
    } catch (const FileError& error) {
        return {ExitFailed, QStringLiteral("Vardel: nie udało się zapisać pliku %1: %2")
                                .arg(QFile::decodeName(nativeTarget), error.reason())};
    }
    return {ExitDone, QString()};
}

DiaryExport::Kind exportKindOf(CommandLine::Mode mode) {
    switch (mode) {
    case CommandLine::ExportIcs:
        return DiaryExport::Kind::TestsCalendar;
    case CommandLine::ExportXlsx:
        return DiaryExport::Kind::MarksWorkbook;
    default:
        break;
    }
    return DiaryExport::Kind::MarksSheet;
}

CommandResult runExport(const ProgramPlace& place, const CommandLine& command) {
    return runExport(place, exportKindOf(command.mode), command.file, command.withHomework);
}
