#include "homework/HomeworkFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/SystemErrorText.h"

namespace {

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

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
    return read(AT_FDCWD, QFile::encodeName(folder + QLatin1Char('/') + fileName), limit);
}

FolderEntry FolderEntry::read(int folderDescriptor, const QByteArray& name, qint64 limit) {
    struct stat info {};
    if (::fstatat(folderDescriptor, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return notReadable(errno);
    FolderEntry entry = notRegular(info, limit);
    if (entry.kind != Text)
        return entry;

    // Looked at again once open: the name may have been given to something else meanwhile.
    const int fd = ::openat(folderDescriptor, name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return notReadable(errno);
    const Closer closer{fd};
    if (::fstat(fd, &info) != 0)
        return notReadable(errno);
    entry = notRegular(info, limit);
    if (entry.kind != Text)
        return entry;
    // Read straight from the descriptor: a read that comes back short of what was asked is the end of
    // a regular file, so a file of the size seen takes one call.
    qint64 size = 0;
    entry.bytes.resize(qsizetype(info.st_size) + 1);
    for (;;) {
        const ssize_t got = ::read(fd, entry.bytes.data() + size, size_t(entry.bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return notReadable(errno);
        size += got;
        if (size < entry.bytes.size())
            break;
        if (size > limit)
            return tooBig(limit); // it grew while being read
        entry.bytes.resize(std::min<qsizetype>(entry.bytes.size() * 2, qsizetype(limit) + 1));
    }
    entry.bytes.truncate(qsizetype(size));
    entry.stamp = stampOf(info);
    return entry;
}
