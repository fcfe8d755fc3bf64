#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>

#include "platform/FileError.h"
#include "platform/RegularFile.h"
#include "platform/SystemErrorText.h"

namespace {

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

[[noreturn]] void failWith(int errorNumber) {
    throw FileError(systemErrorText(errorNumber));
}

// Six letters or digits, as temporary files beside their file are commonly named ("dane.ekd.a7Xk2Q"):
// a store cut short by a crash leaves one such file, which nothing takes for a file of the program.
QByteArray randomSuffix() {
    static const char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '0');
    for (char& c : suffix)
        c = Characters[QRandomGenerator::global()->bounded(int(sizeof Characters - 1))];
    return suffix;
}

// A new file beside `target` that no other program has opened: its name is taken only when it was
// free, so nothing of anyone else's is ever written to. Made with the permissions a new file gets.
int createTemporaryBeside(const QByteArray& target, QByteArray& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = nativeFolderOf(target) + '/' + nameOf(target) + '.' + randomSuffix();
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes the temporary file through an unbuffered device, so that a short write shows in the count
// that write() returns instead of being lost in a flush that Qt counts as a success.
void writeTemporary(int fd, const std::function<void(QIODevice&)>& writeContent, Durability durability) {
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        failWith(errno != 0 ? errno : EIO);
    writeContent(out);
    out.close();
    if (durability == Durability::Flushed && ::fsync(fd) != 0)
        failWith(errno);
}

void replaceTarget(const QByteArray& path, const std::function<void(QIODevice&)>& writeContent,
                   Durability durability) {
    const QByteArray target = finalLinkTarget(path);
    // Something else than a regular file (a FIFO, a device, a folder, a link going round) is never
    // replaced; a write-protected file is not either. A file not there yet is made.
    QFile existing;
    struct stat old {};
    bool replacing = false;
    if (openRegularFile(existing, target, QIODevice::ReadWrite)) {
        replacing = ::fstat(existing.handle(), &old) == 0;
        existing.close();
    } else if (errno != ENOENT) {
        if (errno == EINVAL || errno == ELOOP)
            throw FileError(QStringLiteral("nie jest zwykłym plikiem"));
        failWith(errno);
    }

    QByteArray temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0)
        failWith(errno);
    try {
        if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0)
            failWith(errno);
        writeTemporary(fd, writeContent, durability);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.constData());
        throw;
    }
    if (::close(fd) != 0) {
        const int reason = errno;
        ::unlink(temporary.constData());
        failWith(reason);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int reason = errno;
        ::unlink(temporary.constData());
        failWith(reason);
    }
}

} // namespace

void writeAllBytes(QIODevice& out, QByteArrayView bytes) {
    errno = 0;
    if (out.write(bytes.data(), bytes.size()) != bytes.size())
        throw FileError(errno != 0 ? systemErrorText(errno) : out.errorString());
}

QByteArray nativeFolderOf(const QByteArray& nativePath) {
    const qsizetype slash = nativePath.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : nativePath.left(slash);
}

QByteArray finalLinkTarget(const QByteArray& nativePath) {
    QByteArray path = nativePath;
    char buffer[PATH_MAX];
    for (int depth = 0; depth < 40; ++depth) {
        const ssize_t length = ::readlink(path.constData(), buffer, sizeof buffer);
        if (length < 0 || size_t(length) >= sizeof buffer)
            break;
        const QByteArray link(buffer, length);
        path = link.startsWith('/') ? link : nativeFolderOf(path) + '/' + link;
    }
    return path;
}

void replaceFileAtomically(const QByteArray& nativePath, const std::function<void(QIODevice&)>& writeContent,
                           Durability durability) {
    try {
        if (nativePath.isEmpty())
            failWith(ENOENT);
        replaceTarget(nativePath, writeContent, durability);
    } catch (const FileError& error) {
        // The pupil is told which file could not be stored.
        throw FileError(QFile::decodeName(nameOf(nativePath)), error.reason());
    }
}

void replaceFileAtomically(const QString& path, const std::function<void(QIODevice&)>& writeContent,
                           Durability durability) {
    replaceFileAtomically(QFile::encodeName(path), writeContent, durability);
}

bool openDataFileForReading(QFile& file, bool& writable) {
    writable = openRegularFile(file, QIODevice::ReadWrite);
    return writable || openRegularFile(file, QIODevice::ReadOnly);
}

bool readDataFile(const QString& path, const std::function<bool(QIODevice&)>& read) {
    QFile file(path);
    bool writable = false;
    if (!openDataFileForReading(file, writable))
        return false;
    return read(file) && writable;
}
