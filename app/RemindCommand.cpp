#include "app/RemindCommand.h"

#include "app/CommandLine.h"
#include "diary/DiaryTable.h"
#include "diary/Reminders.h"
#include "homework/HomeworkFolder.h"
#include "homework/HomeworkReminders.h"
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
    // Homework only adds to the reminder: a folder missing or unreadable, or a file that is no item,
    // holds none.
    HomeworkFolder homework(DataFiles::homeworkFolder(place.folder));
    homework.load();
    const std::vector<HomeworkItem> items = homework.items();
    const std::vector<Reminders::DayLine> due = HomeworkReminders::dueLines(today, first, last, items);
    const QStringList overdue = HomeworkReminders::overdueLines(today, first, items);
    result.lines =
        Reminders::inDateOrder({Reminders::lines(today, first, last,
                                                 DiaryStats::daysBetween(table, place.regional, first, last)),
                                due}) +
        overdue;
    result.withHomework = !due.empty() || !overdue.isEmpty();
    return result;
}

QString RemindResult::summary() const {
    return withHomework ? QStringLiteral("Sprawdziany, kartkówki i zadania domowe")
                        : QStringLiteral("Sprawdziany i kartkówki");
}

QString sendReminders(const RemindResult& found, DesktopNotifier& notifier) {
    if (found.lines.isEmpty() || notifier.notify(found.summary(), found.lines))
        return QString();
    return QStringLiteral(
        "Vardel: żadna usługa powiadomień pulpitu nie odpowiada; przypomnienie tylko tutaj.");
}
