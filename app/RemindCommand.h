#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "app/ProgramPlace.h"

class DesktopNotifier;

// What `Vardel --remind` found: besides its status and its line for standard error, the lines for
// standard output and the notification.
struct RemindResult : CommandResult {
    QStringList lines;
    bool withHomework = false; // some of the lines are homework's
    QString printed() const;   // the lines, each ended by '\n'
    // The notification's title: "Sprawdziany i kartkówki", with homework "Sprawdziany, kartkówki i
    // zadania domowe".
    QString summary() const;
};

// `Vardel --remind`, first step: reads the diary beside the program (reading only, as the exports do)
// and finds the tests and quizzes from today up to the next school day, which the school calendar of
// the school settings beside the program gives (Ustawienia/Szkola.ini, the defaults without it): past
// weekends, holidays, breaks, the pupil's days off and, with a voivodeship chosen, the winter
// holidays; and the homework of zadania/ beside the program due on those days and overdue
// (HomeworkReminders), which never makes the reminder fail. From the evening's hour on
// (Reminders::eveningHour of the settings file beside the program), as the evening timer runs it, today is
// over: the reminder covers tomorrow up to the next school day after it. Fails only on a diary that cannot be
// read. The lines are printed before the notification is sent, so a desktop that never answers cannot keep
// them from the terminal.
RemindResult findReminders(const ProgramPlace& place, const QDateTime& now);

// The second step: the lines in one notification through `notifier`. Returns "" when a notification
// service took it, else the note for standard error (the terminal then heard it alone).
QString sendReminders(const RemindResult& found, DesktopNotifier& notifier);
