#include "homework/HomeworkFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/RegularFile.h"
#include "platform/SystemErrorText.h"

namespace {

FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modifiedSeconds = info.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
    return stamp;
}

FolderEntry leftAlone(const QString& reason) {
    FolderEntry entry;
    entry.kind = FolderEntry::LeftAlone;
    entry.reason = reason;
    return entry;
}

// What is in a name's place when it is no regular file, or why a file cannot be read.
FolderEntry notReadable(int errorNumber) {
    if (errorNumber == ENOENT)
        return FolderEntry();
    if (errorNumber == ELOOP)
        return leftAlone(QStringLiteral("dowiązanie symboliczne"));
    return leftAlone(QStringLiteral("nie da się odczytać: ") + systemErrorText(errorNumber));
}

FolderEntry tooBig(qint64 limit) {
    return leftAlone(QStringLiteral("plik większy niż %1 KiB").arg(limit / 1024));
}

FolderEntry notRegular(const struct stat& info, qint64 limit) {
    if (S_ISLNK(info.st_mode))
        return leftAlone(QStringLiteral("dowiązanie symboliczne"));
    if (S_ISDIR(info.st_mode))
        return leftAlone(QStringLiteral("folder"));
    if (!S_ISREG(info.st_mode))
        return leftAlone(QStringLiteral("nie jest zwykłym plikiem"));
    if (info.st_size > limit)
        return tooBig(limit);
    return FolderEntry{FolderEntry::Text, {}, {}, {}};
}

} // namespace

FolderEntry FolderEntry::read(const QString& folder, const QString& fileName, qint64 limit) {
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + fileName);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return notReadable(errno);
    FolderEntry entry = notRegular(info, limit);
    if (entry.kind != Text)
        return entry;

    // Looked at again once open: the name may have been given to something else meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return notReadable(errno);
    QFile file;
    if (::fstat(fd, &info) != 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int reason = errno;
        ::close(fd);
        return notReadable(reason);
    }
    entry = notRegular(info, limit);
    if (entry.kind != Text)
        return entry;
    errno = 0;
    if (!readAtMost(file, limit, entry.bytes)) {
        // It grew past the limit while being read, or the read failed.
        const int reason = errno != 0 && errno != ENOENT ? errno : EIO;
        if (::fstat(fd, &info) == 0 && info.st_size > limit)
            return tooBig(limit);
        return notReadable(reason);
    }
    entry.stamp = stampOf(info);
    return entry;
}
