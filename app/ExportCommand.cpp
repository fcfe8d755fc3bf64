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
        DiaryExport::write(nativeTarget, kind, days, QDateTime::currentDateTimeUtc(), place.folder);
    } catch (const FileError& error) {
        return {ExitFailed, QStringLiteral("Vardel: nie udało się zapisać pliku %1: %2")
                                .arg(QFile::decodeName(nativeTarget), error.reason())};
    }
    return {ExitDone, QString()};
}
