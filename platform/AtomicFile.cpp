#include "platform/AtomicFile.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/FileError.h"
#include "platform/RegularFile.h"

namespace {

// What a link at `path` finally points to; the path itself when it is no link. A save goes there, so
// that the link stays a link (the same way QSaveFile itself follows links).
QString finalTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

void replaceTarget(const QString& path, const std::function<void(QIODevice&)>& writeContent) {
    const QString target = finalTarget(path);
    // Something else than a regular file (a FIFO, a device, a folder, a link going round) is never
    // replaced; a write-protected file is not either. A file not there yet is made.
    QFile existing(target);
    if (!openRegularFile(existing, QIODevice::ReadWrite) && errno != ENOENT && errno != ENOTDIR)
        throw FileError(errno == EINVAL || errno == ELOOP ? QStringLiteral("nie jest zwykłym plikiem")
                                                          : qt_error_string(errno));
    existing.close();
    QSaveFile file(target);
    // Unbuffered, so that a short write shows in the count that write() returns instead of being
    // lost in a flush that Qt counts as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(file.errorString());
    writeContent(file);
    if (!file.commit())
        throw FileError(file.errorString());
}

} // namespace

void writeAllBytes(QIODevice& out, QByteArrayView bytes) {
    errno = 0;
    if (out.write(bytes.data(), bytes.size()) != bytes.size())
        throw FileError(errno != 0 ? qt_error_string(errno) : out.errorString());
}

void replaceFileAtomically(const QString& path, const std::function<void(QIODevice&)>& writeContent) {
    try {
        replaceTarget(path, writeContent);
    } catch (const FileError& error) {
        // The pupil is told which file could not be stored.
        throw FileError(QFileInfo(path).fileName() + QStringLiteral(": ") + error.systemText());
    }
}

bool openDataFileForReading(QFile& file, bool& writable) {
    writable = openRegularFile(file, QIODevice::ReadWrite);
    return writable || openRegularFile(file, QIODevice::ReadOnly);
}
