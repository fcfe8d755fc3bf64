#include "app/WindowProgramStart.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/DataFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemErrorText.h"

namespace {

// Reads exactly `size` bytes at `offset`.
bool readAt(int fd, void* into, size_t size, off_t offset) {
    return ::pread(fd, into, size, offset) == static_cast<ssize_t>(size);
}

bool within(Elf64_Off offset, Elf64_Xword size, off_t fileSize) {
    return offset <= static_cast<Elf64_Off>(fileSize) && size <= static_cast<Elf64_Off>(fileSize) - offset;
}

// Why the program file open as `fd` cannot run ("" when it looks whole): an ELF file of this machine
// whose segments, program headers and section headers all lie inside the file. A copy cut short (a
// full disk, an interrupted download) fails here instead of being killed by the system's "Bus error"
// when it touches its missing pages.
QString damageOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return systemErrorText(errno);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("to nie jest zwykły plik programu");
    Elf64_Ehdr header{};
    const QString damaged = QStringLiteral("plik programu jest uszkodzony lub niepełny");
    if (!readAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr) ||
        !within(header.e_phoff, Elf64_Xword(header.e_phnum) * sizeof(Elf64_Phdr), info.st_size) ||
        !within(header.e_shoff, Elf64_Xword(header.e_shnum) * header.e_shentsize, info.st_size))
        return damaged;
    for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(fd, &segment, sizeof segment, off_t(header.e_phoff + i * sizeof segment)) ||
            !within(segment.p_offset, segment.p_filesz, info.st_size))
            return damaged;
    }
    return QString();
}

int refuse(const QString& why) {
    const QByteArray line = (QStringLiteral("Vardel: ") + why + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    return 1;
}

} // namespace

int startWindowProgram(char** argv) {
    const QByteArray folder = executableFolder();
    if (folder.isEmpty())
        return refuse(programFolderProblem(folder).simplified());
    // A folder whose name the program cannot use for its files still holds the windowed program,
    // which tells the pupil so in a box of its own.
    const QByteArray nativePath = folder + '/' + QFile::encodeName(DataFiles::windowProgramPath(QString()));
    const QString path = QFile::decodeName(nativePath);
    const QString cannot = QStringLiteral("nie można uruchomić okna programu z pliku %1: %2").arg(path);

    // Not blocking: a FIFO in the program's place must not hold the start up.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return refuse(cannot.arg(systemErrorText(errno)));
    const QString damage = damageOf(fd);
    ::close(fd);
    if (!damage.isEmpty())
        return refuse(cannot.arg(damage));
    ::execv(nativePath.constData(), argv);
    return refuse(cannot.arg(systemErrorText(errno)));
}
