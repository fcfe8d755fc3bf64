#pragma once

// Vardel's window lives in a program of its own beside Vardel (DataFiles::windowProgramPath), which
// links Qt's widgets; Vardel itself links Qt's core (and D-Bus for the reminder) only, so that the
// modes without a window load no toolkit library.

// Replaces this process by the windowed program of the program folder, with the same arguments
// (argv[0] too, so that Qt names the window's class after the command the pupil started) and the
// same process id, so that a termination request reaches the window itself. Returns only when the
// program cannot be started: the folder cannot be found or named, the program is missing, is not a
// regular file or is cut short. It has then said why on standard error, in Polish, and the return
// value is the exit status (1). Nothing is read but the program's own headers, nothing is written.
int startWindowProgram(char** argv);
