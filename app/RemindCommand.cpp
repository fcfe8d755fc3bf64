#include "app/RemindCommand.h"

#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "diary/Reminders.h"
#include "platform/DataFiles.h"
#include "platform/DesktopNotifier.h"
#include "school/calendar/SchoolCalendar.h"

QString RemindResult::printed() const {
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

RemindResult findReminders(const ProgramPlace& place, const QDateTime& now) {
    RemindResult result;
    DiaryTable table;
    if (!readProgramDiary(place, table, result.message)) {
        result.status = ExitFailed;
        return result;
    }
    const SchoolCalendar calendar(SchoolSettings::read(SchoolSettings::path(place.folder)));
    const QDate today = now.date();
    const QDate first =
        Reminders::firstDay(now, Reminders::eveningHour(DataFiles::settingsPath(place.folder)));
    const QDate last = calendar.nextSchoolDay(first);
    result.lines =
        Reminders::lines(today, first, last, DiaryStats::daysBetween(table, place.regional, first, last));
    return result;
}

QString sendReminders(const QStringList& lines, DesktopNotifier& notifier) {
    if (lines.isEmpty() || notifier.notify(QStringLiteral("Sprawdziany i kartkówki"), lines))
        return QString();
    return QStringLiteral(
        "Vardel: żadna usługa powiadomień pulpitu nie odpowiada; przypomnienie tylko tutaj.");
}
