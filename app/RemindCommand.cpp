#include "app/RemindCommand.h"

#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "diary/Reminders.h"
#include "platform/DesktopNotifier.h"

RemindResult runRemind(const ProgramPlace& place, QDate today, DesktopNotifier& notifier) {
    RemindResult result;
    DiaryTable table;
    if (!readProgramDiary(place, table, result.message)) {
        result.status = ExitFailed;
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
