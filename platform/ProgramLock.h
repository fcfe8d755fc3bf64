#pragma once

#include <QLockFile>
#include <QString>

// The lock a running Vardel holds in its program folder, so that one diary is never in the hands of
// two Vardels or of Vardel and the restore program at once. The lock of a program of this computer
// that ended without releasing it (a crash) is taken over; the lock of another computer (a folder on
// a stick or a synced folder) is only taken over when the pupil says so.
class ProgramLock {
public:
    enum class State {
        Taken,             // this process holds it now
        HeldByAnother,     // a running program of this computer holds it
        HeldOnAnotherHost, // a program of another computer took it; whether it still runs, nobody knows
        Unavailable,       // the folder takes no lock file (write-protected, for one)
    };

    explicit ProgramLock(const QString& programFolder);

    State take();
    void release();
    bool isTaken() const { return m_lock.isLocked(); }
    // The computer named in a lock of another computer, after take() said HeldOnAnotherHost.
    const QString& otherHost() const { return m_otherHost; }
    // Removes another computer's lock and takes it; false when the lock cannot be taken even so.
    bool takeOver();

    static QString fileName(const QString& programFolder);

    // Holds the lock for a scope: takes it at once when it is free and releases it at the scope's end
    // if it took it. A lock the program held before is left as it was.
    class Hold {
    public:
        explicit Hold(ProgramLock& lock);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // What take() said: HeldByAnother or HeldOnAnotherHost means another program has the folder.
        State state() const { return m_state; }
        bool heldByAnother() const {
            return m_state == State::HeldByAnother || m_state == State::HeldOnAnotherHost;
        }

    private:
        ProgramLock& m_lock;
        State m_state;
        bool m_tookIt;
    };

private:
    QString m_fileName;
    QLockFile m_lock;
    QString m_otherHost;
};
