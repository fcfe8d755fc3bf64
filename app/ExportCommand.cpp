#include "app/ExportCommand.h"

#include <cerrno>

#include <QDateTime>

#include "app/CommandLine.h"
#include "diary/DiaryFile.h"
#include "diary/DiaryTable.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/Platform.h"

namespace {

// A message of several lines (the folder check's) as the one line a terminal shows.
QString oneLine(const QString& text) {
    return text.simplified();
}

} // namespace

CommandResult runExport(Platform& platform, DiaryExport::Kind kind, const QString& target) {
    const QString folderProblem = platform.programFolderProblem();
    if (!folderProblem.isEmpty())
        return {ExitFailed, QStringLiteral("Vardel: %1").arg(oneLine(folderProblem))};
    const QString diaryPath = DataFiles::diaryPath(platform.programFolder());
    DiaryTable table;
    if (!readDiaryFileOnly(diaryPath, table))
        return {ExitFailed, QStringLiteral("Vardel: nie udało się odczytać dziennika %1: %2")
                                .arg(diaryPath, qt_error_string(errno))};
    const auto days = DiaryStats::everyDay(table, platform.regionalSettings());
    try {
        DiaryExport::write(target, kind, days, QDateTime::currentDateTimeUtc());
    } catch (const FileError& error) {
        // The reason comes after the file's name, which the message gives whole.
        return {ExitFailed, QStringLiteral("Vardel: nie udało się zapisać pliku %1: %2")
                                .arg(target, error.systemText().section(QStringLiteral(": "), 1))};
    }
    return {ExitDone, QString()};
}
