/*
 * Reads and writes whole files for tests, builds single records, and makes writes fail on purpose
 * through permissions or a size limit. The file helpers throw on failure, so a broken setup cannot
 * pass unnoticed. The two guard classes change the effective user or the file size limit of the
 * whole process, and their destructors put these back.
 */
#include "support/TestFiles.h"

#include <csignal>
#include <stdexcept>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "diary/LessonPlan.h"

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray diaryRecord(const QString& key, const QString& testSubject) {
    TDiaryEntry entry;
    entry.setText(DiaryField::EntryDate, key);
    entry.setText(DiaryField::TestSubject, testSubject);
    return QByteArray(entry.bytes.data(), TDiaryEntry::Size);
}

QByteArray planRecord(const QList<std::pair<int, QString>>& subjects) {
    TLessonPlan plan;
    for (const auto& [slot, subject] : subjects)
        plan.setText(slot, subject);
    return QByteArray(plan.bytes.data(), TLessonPlan::Size);
}

void makeWritableForAnyone(const QString& path) {
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther);
}

namespace {
constexpr unsigned NobodyId = 65534; // the user nobody and the group nogroup
}

WriteProtection::WriteProtection(const QString& path, Scope scope)
    : m_folder(QFileInfo(path).absolutePath()) {
    using P = QFileDevice;
    const auto readAndEnter =
        P::ReadOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther;
    // A protected file stands in a folder anyone may write, so that only the file's own protection
    // keeps it from being replaced.
    QFile::setPermissions(m_folder, scope == Folder
                                        ? readAndEnter
                                        : readAndEnter | P::WriteOwner | P::WriteGroup | P::WriteOther);
    if (scope == File)
        QFile::setPermissions(path, P::ReadOwner | P::ReadGroup | P::ReadOther);
    if (geteuid() == 0) {
        // The group goes first, because after seteuid the process no longer has the right to
        // change it. The permissions above are already set, while root could still do so.
        if (setegid(NobodyId) != 0 || seteuid(NobodyId) != 0)
            throw std::runtime_error("cannot act as nobody");
        m_droppedRoot = true;
    }
}

WriteProtection::~WriteProtection() {
    // Undone in reverse: root's user id comes back first, since regaining the group and changing
    // the folder need it. A destructor cannot report failure well, and later tests must not run on
    // as nobody.
    if (m_droppedRoot && (seteuid(0) != 0 || setegid(0) != 0))
        std::abort();
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process; once ignored, a write past the limit fails with EFBIG
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    // Only the soft limit drops, so even an unprivileged process may raise it again afterwards.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
}
