#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isRegular(const QByteArray& nativePath) {
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    return true;
}

} // namespace

bool isRegularFile(const QString& path) {
    return !path.isEmpty() && isRegular(QFile::encodeName(path));
}

bool openRegularFile(QFile& file, QIODevice::OpenMode mode) {
    return openRegularFile(file, QFile::encodeName(file.fileName()), mode);
}

bool openRegularFile(QFile& file, const QByteArray& nativePath, QIODevice::OpenMode mode) {
    // Looked at before it is opened, since opening some devices already does something; looked at
    // again once open, in case the name was given to something else meanwhile.
    if (nativePath.isEmpty() || !isRegular(nativePath))
        return false;
    const int access =
        (mode & QIODevice::WriteOnly) ? ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) : O_RDONLY;
    const int fd = ::open(nativePath.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool readAtMost(QIODevice& in, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (bytes.size() + got > limit) {
            bytes.clear();
            return false;
        }
        bytes.append(buffer, got);
    }
}
