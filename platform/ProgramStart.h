#pragma once

// Finding the program folder and giving the process to another program of it, without Qt or the C++
// library: `Vardel`, the command a pupil starts, only chooses which program of its folder does the
// work (app/Launcher.cpp), and loads no library to do so. The programs that link Qt use the same
// steps through ProgramFolder.h and SystemErrorText.h.

#include <cstddef>

// The running executable's own path, links followed, written into `path` (`size` bytes, the final
// NUL included); false when the system does not say or the path does not fit. The kernel's link
// /proc/self/exe first; without /proc, the name the program was started by (the kernel keeps it beside
// the arguments, which the starter cannot change as it can argv[0]), made absolute and its links
// followed. A program started through a file descriptor has no such name without /proc.
bool findExecutablePath(char* path, std::size_t size);

// The pupil's words for what the system says went wrong with a file (UTF-8): one Polish text per error
// number; numbers a pupil cannot meet with a file keep the system's own text.
const char* systemErrorTextUtf8(int errorNumber);

// Why the program file open as `fd` cannot run (UTF-8, Polish), nullptr when it looks whole: an ELF
// file of this machine whose segments, program headers and section headers all lie inside the file. A
// copy cut short (a full disk, an interrupted download) fails here instead of being killed by the
// system's "Bus error" when it touches its missing pages.
const char* programFileDamage(int fd);

// The message of a program folder that cannot be found, without "Vardel: " and the line's end.
extern const char* const ProgramFolderNotFound;

// Replaces this process by the program `fileName` of the folder of the running executable, with the
// same arguments (argv[0] too) and the same process id, so that signals and the session reach it.
// Returns only when it cannot: the folder cannot be found, the program is missing, is not a regular
// file or is cut short. It has then written one line on standard error ("Vardel: <cannotStart> z pliku
// <path>: <reason>", or that the folder cannot be found) and returns the exit status, 1. Nothing is
// read but the program's own headers, nothing is written.
int startProgramBeside(const char* fileName, char** argv, const char* cannotStart);
