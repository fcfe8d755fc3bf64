#pragma once

#include <QByteArray>
#include <QString>

class Platform;
class ProgramLock;

// Why the program cannot keep its files in a folder given as the system's bytes (its name is not
// valid UTF-8, as a folder of a Windows ZIP unpacked without its code page: Qt cannot name the
// files in it), as a message for the pupil; "" when it can.
QString programFolderProblem(const QByteArray& nativeFolder);

// The folder of the running executable as the system's bytes, without a trailing '/'.
QByteArray executableFolder();

// The first step of Vardel, before any file is touched: the program folder must be usable and the
// program's lock free. A lock of another computer is taken over only when the pupil agrees. Returns
// false when the program must end now; the pupil has then been told why.
bool claimProgramFolder(Platform& platform, ProgramLock& lock);
