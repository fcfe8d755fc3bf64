#include "app/ExportCommand.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDateTime>

#include "app/CommandLine.h"
#include "diary/DiaryFile.h"
#include "diary/DiaryTable.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/ProgramFolder.h"

namespace {

// A message of several lines (the folder check's) as the one line a terminal shows.
QString oneLine(const QString& text) {
    return text.simplified();
}

} // namespace

ProgramPlace ProgramPlace::ofThisProgram() {
    return {QCoreApplication::applicationDirPath() + QLatin1Char('/'),
            programFolderProblem(executableFolder()), RegionalSettings::polishDefaults()};
}

CommandResult runExport(const ProgramPlace& place, DiaryExport::Kind kind, const QString& target) {
    if (!place.folderProblem.isEmpty())
        return {ExitFailed, QStringLiteral("Vardel: %1").arg(oneLine(place.folderProblem))};
    const QString diaryPath = DataFiles::diaryPath(place.folder);
    DiaryTable table;
    if (!readDiaryFileOnly(diaryPath, table))
        return {ExitFailed, QStringLiteral("Vardel: nie udało się odczytać dziennika %1: %2")
                                .arg(diaryPath, qt_error_string(errno))};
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
