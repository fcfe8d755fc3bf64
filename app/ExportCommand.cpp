#include "app/ExportCommand.h"

#include <QDateTime>
#include <QFile>

#include "app/ArgumentText.h"
#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "platform/FileError.h"

CommandResult runExport(const ProgramPlace& place, DiaryExport::Kind kind, const QString& target) {
    DiaryTable table;
    QString failure;
    if (!readProgramDiary(place, table, failure))
        return {ExitFailed, failure};
    const auto days = DiaryStats::everyDay(table, place.regional);
    const QByteArray nativeTarget = argumentBytes(target);
    try {
        DiaryExport::write(nativeTarget, kind, days, QDateTime::currentDateTimeUtc(), place.folder,
                           MarkCounting::ofProgramFolder(place.folder, place.regional.dateSeparator));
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
    return runExport(place, exportKindOf(command.mode), command.file);
}
