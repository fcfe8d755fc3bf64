#pragma once

// Where the program's files are: every one beside the program, in the folder that
// Platform::programFolder() gives (its name ends in '/'). Vardel and the restore program both find
// their files here, so that a name is spelled in one place only. A message that quotes a name for the
// pupil ("Plik plan.ekd jest ukryty ...") is a text of its own and keeps it as written.

#include <QString>

namespace DataFiles {

// The diary: one 666-byte record per day.
inline QString diaryPath(const QString& folder) {
    return folder + QStringLiteral("dane.ekd");
}

// The notes pad under the calendar.
inline QString notesPath(const QString& folder) {
    return folder + QStringLiteral("Notatki.ekd");
}

// The weekly lesson plan.
inline QString planPath(const QString& folder) {
    return folder + QStringLiteral("plan.ekd");
}

// The settings file.
inline QString settingsPath(const QString& folder) {
    return folder + QStringLiteral("Ustawienia/Ustawienia.ini");
}

// The homework folder (homework/HomeworkFolder.h): one iCalendar file an item, without a trailing '/'.
inline QString homeworkFolder(const QString& folder) {
    return folder + QStringLiteral("zadania");
}

// The tests and quizzes as calendar events (homework/TestsMirror.h), one file an event, without a
// trailing '/'.
inline QString testsCalendarFolder(const QString& folder) {
    return folder + QStringLiteral("kalendarz");
}

// The folder of the diary's backup copies, without a trailing '/'.
inline QString copiesFolder(const QString& folder) {
    return folder + QStringLiteral("kopie");
}

// The lock a running Vardel holds (ProgramLock).
inline QString lockPath(const QString& folder) {
    return folder + QStringLiteral("vardel.lock");
}

// The restore program, started from "Wczytaj kopię".
inline QString restoreProgramPath(const QString& folder) {
    return folder + QStringLiteral("Kopia.exe");
}

// Vardel itself, which the restore program offers to start after a restore and the login reminder's
// entry starts with --remind. It gives its process to the windowed program, or with arguments to the
// command-line program.
inline QString vardelPath(const QString& folder) {
    return folder + QStringLiteral("Vardel");
}

// The windowed program, which Vardel starts in its own process when a window is needed; its name is
// the build's (CMakeLists.txt).
inline QString windowProgramPath(const QString& folder) {
    return folder + QStringLiteral(VARDEL_WINDOW_PROGRAM);
}

// The command-line program, which runs the modes without a window; the build names it too.
inline QString commandProgramPath(const QString& folder) {
    return folder + QStringLiteral(VARDEL_COMMAND_PROGRAM);
}

} // namespace DataFiles
