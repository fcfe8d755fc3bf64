#pragma once

#include <QDate>
#include <QString>

#include "app/ProgramPlace.h"

class DesktopNotifier;

// What `Vardel --remind` leaves for the terminal: besides its status and its line for standard error,
// the lines for standard output.
struct RemindResult : CommandResult {
    QString printed;
};

// `Vardel --remind`: reads the diary beside the program (reading only, as the exports do) and tells
// the pupil of the tests and quizzes from `today` up to the next school day, in one notification
// through `notifier` and on standard output. With none, it says nothing; without a notification
// service, only the terminal hears it, with a note on standard error. Fails only on a diary that cannot
// be read.
RemindResult runRemind(const ProgramPlace& place, QDate today, DesktopNotifier& notifier);
