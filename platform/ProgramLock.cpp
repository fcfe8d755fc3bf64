#include "platform/ProgramLock.h"

ProgramLock::ProgramLock(const QString& programFolder) : m_lock(fileName(programFolder)) {
    // Held for as long as the program runs: never taken over for its age, only when its holder is
    // gone.
    m_lock.setStaleLockTime(0);
}

QString ProgramLock::fileName(const QString& programFolder) {
    return programFolder + QStringLiteral("vardel.lock");
}

ProgramLock::State ProgramLock::take() {
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return State::Taken;
    return m_lock.error() == QLockFile::LockFailedError ? State::HeldByAnother : State::Unavailable;
}

void ProgramLock::release() {
    m_lock.unlock();
}
