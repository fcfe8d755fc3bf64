#include "app/RemindCommand.h"

#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "diary/Reminders.h"
#include "platform/DesktopNotifier.h"

QString RemindResult::printed() const {
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

RemindResult findReminders(const ProgramPlace& place, QDate today) {
    RemindResult result;
    DiaryTable table;
    if (!readProgramDiary(place, table, result.message)) {
        result.status = ExitFailed;
        return result;
    }
    result.lines = Reminders::lines(
        today, DiaryStats::daysBetween(table, place.regional, today, Reminders::lastDay(today)));
    return result;
}

QString sendReminders(const QStringList& lines, DesktopNotifier& notifier) {
    if (lines.isEmpty() || notifier.notify(QStringLiteral("Sprawdziany i kartkówki"), lines))
        return QString();
    return QStringLiteral(
        "Vardel: żadna usługa powiadomień pulpitu nie odpowiada; przypomnienie tylko tutaj.");
}
