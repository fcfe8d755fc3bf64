#include "platform/ProgramLock.h"

#include <QFile>
#include <QList>
#include <QSysInfo>

#include "platform/DataFiles.h"
#include "platform/RegularFile.h"

namespace {

// The computer a lock file names, when it is another one than this. The lock file holds the process
// number, the program's name, the computer's name and, where known, the computer's unique id, a line
// each; this is the same rule the lock itself uses to tell its own computer's locks.
QString otherHostOf(const QString& lockFile) {
    QFile file(lockFile);
    QByteArray bytes;
    if (!openRegularFile(file, QIODevice::ReadOnly) || !readAtMost(file, 4096, bytes))
        return QString();
    const QList<QByteArray> lines = bytes.split('\n');
    const QString host = lines.size() > 2 ? QString::fromUtf8(lines[2]).trimmed() : QString();
    const QByteArray hostId = lines.size() > 3 ? lines[3].trimmed() : QByteArray();
    bool sameHost = host.isEmpty() || host == QSysInfo::machineHostName();
    const QByteArray ourId = QSysInfo::machineUniqueId();
    if (!hostId.isEmpty() && !ourId.isEmpty())
        sameHost = hostId == ourId;
    if (sameHost)
        return QString();
    return host.isEmpty() ? QStringLiteral("?") : host;
}

} // namespace

ProgramLock::ProgramLock(const QString& programFolder)
    : m_fileName(fileName(programFolder)), m_lock(m_fileName) {
    // Held for as long as the program runs: never taken over for its age, only when its holder is
    // gone.
    m_lock.setStaleLockTime(0);
}

QString ProgramLock::fileName(const QString& programFolder) {
    return DataFiles::lockPath(programFolder);
}

ProgramLock::State ProgramLock::take() {
    m_otherHost.clear();
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return State::Taken;
    if (m_lock.error() != QLockFile::LockFailedError)
        return State::Unavailable;
    m_otherHost = otherHostOf(m_fileName);
    return m_otherHost.isEmpty() ? State::HeldByAnother : State::HeldOnAnotherHost;
}

void ProgramLock::release() {
    m_lock.unlock();
}

bool ProgramLock::takeOver() {
    if (m_lock.isLocked())
        return true;
    // Only another computer's lock is removed: a live process of this one keeps its lock.
    if (otherHostOf(m_fileName).isEmpty() || !QFile::remove(m_fileName))
        return false;
    return m_lock.tryLock(0);
}

ProgramLock::Hold::Hold(ProgramLock& lock) : m_lock(lock), m_state(State::Taken), m_tookIt(!lock.isTaken()) {
    if (m_tookIt) {
        m_state = m_lock.take();
        m_tookIt = m_state == State::Taken;
    }
}

ProgramLock::Hold::~Hold() {
    if (m_tookIt)
        m_lock.release();
}
