#pragma once

#include <QLockFile>
#include <QString>

// The lock a running Vardel holds in its program folder, so that one diary is never in the hands of
// two Vardels or of Vardel and the restore program at once. The lock of a program that ended without
// releasing it (a crash) is taken over.
class ProgramLock {
public:
    enum class State {
        Taken,         // this process holds it now
        HeldByAnother, // a running program holds it
        Unavailable,   // the folder takes no lock file (write-protected, for one)
    };

    explicit ProgramLock(const QString& programFolder);

    State take();
    void release();

    static QString fileName(const QString& programFolder);

private:
    QLockFile m_lock;
};
