#pragma once

#include <QByteArray>
#include <QString>

class Platform;
class ProgramLock;

// Why the program cannot keep its files in a folder given as the system's bytes (its name is not
// valid UTF-8, as a folder of a Windows ZIP unpacked without its code page: Qt cannot name the
// files in it), as a message for the pupil; "" when it can.
QString programFolderProblem(const QByteArray& nativeFolder);

// The folder of the running executable as the system's bytes, without a trailing '/'; "" when it
// cannot be found (no /proc and a program started through a file descriptor). Every file of the
// program is found from here, never from the working folder or argv[0].
QByteArray executableFolder();

// The same folder as a path ending in '/', as Platform::programFolder() gives it; "" when it cannot
// be found, which programFolderProblem(executableFolder()) then says.
QString programFolderPath();

// The first step of Vardel, before any file is touched: the program folder must be usable and the
// program's lock free. A lock of another computer is taken over only when the pupil agrees. Returns
// false when the program must end now; the pupil has then been told why.
bool claimProgramFolder(Platform& platform, ProgramLock& lock);
