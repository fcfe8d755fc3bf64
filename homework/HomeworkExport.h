#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The open homework (not done) of the homework folder `folder` (zadania/ beside the program) as
// components of the tests' calendar export (testsCalendar's further components): the time zones the
// items refer to, each once, then each item's VTODO as HomeworkCalendarText writes it from its file
// (what Vardel does not know kept, DTSTAMP `now`); whole lines, CR LF, folded. Items by due day (those
// without one last), then by the day given, then by UID. A missing folder holds no homework; a folder
// that cannot be listed throws FileError saying so, since the export would lack what was asked for.
QByteArray openHomeworkComponents(const QString& folder, const QDateTime& now);
