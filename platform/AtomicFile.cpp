#include "platform/AtomicFile.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/FileError.h"

void writeAllBytes(QIODevice& out, QByteArrayView bytes) {
    errno = 0;
    if (out.write(bytes.data(), bytes.size()) != bytes.size())
        throw FileError(errno != 0 ? qt_error_string(errno) : out.errorString());
}

void replaceFileAtomically(const QString& path, const std::function<void(QIODevice&)>& writeContent) {
    if (QFileInfo::exists(path)) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadWrite))
            throw FileError(existing.errorString());
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in the count that write() returns instead of being
    // lost in a flush that Qt counts as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(file.errorString());
    writeContent(file);
    if (!file.commit())
        throw FileError(file.errorString());
}

bool openDataFileForReading(QFile& file, bool& writable) {
    writable = false;
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    writable = file.open(QIODevice::ReadWrite);
    return writable || file.open(QIODevice::ReadOnly);
}
