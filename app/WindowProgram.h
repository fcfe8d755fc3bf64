#pragma once

// Vardel with its windows: the program as the pupil starts it. It lives in a library of its own,
// libvardel-windows.so beside the program, which Vardel loads only for it (WindowsLibrary.h): the
// modes without a window then load no toolkit library but Qt's core, and start as fast as a bare Qt
// program does.

#define VARDEL_WINDOW_PROGRAM_ENTRY "vardelWindowProgram"

// `argc` and `argv` as main() got them; returns the program's exit status.
extern "C" int vardelWindowProgram(int* argc, char** argv);
using WindowProgramEntry = int (*)(int*, char**);
