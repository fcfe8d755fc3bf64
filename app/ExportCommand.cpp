#include "app/ExportCommand.h"

#include <QDateTime>

#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "platform/FileError.h"

CommandResult runExport(const ProgramPlace& place, DiaryExport::Kind kind, const QString& target) {
    DiaryTable table;
    QString failure;
    if (!readProgramDiary(place, table, failure))
        return {ExitFailed, failure};
    const auto days = DiaryStats::everyDay(table, place.regional);
    try {
        DiaryExport::write(target, kind, days, QDateTime::currentDateTimeUtc());
    } catch (const FileError& error) {
        // The reason comes after the file's name, which the message gives whole.
        return {ExitFailed, QStringLiteral("Vardel: nie udało się zapisać pliku %1: %2")
                                .arg(target, error.systemText().section(QStringLiteral(": "), 1))};
    }
    return {ExitDone, QString()};
}
