#include "app/RemindCommand.h"

#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "diary/Reminders.h"
#include "platform/DesktopNotifier.h"
#include "school/calendar/SchoolCalendar.h"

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
    const SchoolCalendar calendar(SchoolSettings::read(SchoolSettings::path(place.folder)));
    const QDate last = calendar.nextSchoolDay(today);
    result.lines = Reminders::lines(today, last, DiaryStats::daysBetween(table, place.regional, today, last));
    return result;
}

QString sendReminders(const QStringList& lines, DesktopNotifier& notifier) {
    if (lines.isEmpty() || notifier.notify(QStringLiteral("Sprawdziany i kartkówki"), lines))
        return QString();
    return QStringLiteral(
        "Vardel: żadna usługa powiadomień pulpitu nie odpowiada; przypomnienie tylko tutaj.");
}
