#include "app/RemindCommand.h"

#include <cerrno>

#include "app/CommandLine.h"
#include "diary/DiaryFile.h"
#include "diary/DiaryTable.h"
#include "diary/Reminders.h"
#include "platform/DataFiles.h"
#include "platform/DesktopNotifier.h"

RemindResult runRemind(const ProgramPlace& place, QDate today, DesktopNotifier& notifier) {
    RemindResult result;
    if (!place.folderProblem.isEmpty()) {
        result.status = ExitFailed;
        result.message = QStringLiteral("Vardel: %1").arg(place.folderProblem.simplified());
        return result;
    }
    const QString diaryPath = DataFiles::diaryPath(place.folder);
    DiaryTable table;
    if (!readDiaryFileOnly(diaryPath, table)) {
        result.status = ExitFailed;
        result.message = QStringLiteral("Vardel: nie udało się odczytać dziennika %1: %2")
                             .arg(diaryPath, qt_error_string(errno));
        return result;
    }
    const QStringList lines = Reminders::lines(
        today, DiaryStats::daysBetween(table, place.regional, today, Reminders::lastDay(today)));
    if (lines.isEmpty())
        return result;
    result.printed = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!notifier.notify(QStringLiteral("Sprawdziany i kartkówki"), lines))
        result.message = QStringLiteral(
            "Vardel: żadna usługa powiadomień pulpitu nie odpowiada; przypomnienie tylko tutaj.");
    return result;
}
