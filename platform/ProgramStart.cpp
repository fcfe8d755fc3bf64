#include "platform/ProgramStart.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const ProgramFolderNotFound = "Nie można odnaleźć folderu programu Vardel.";

namespace {

struct ErrorText {
    int number;
    const char* text;
};

// The errors a pupil may meet, in Polish; the others as the system says them.
const ErrorText PolishTexts[] = {
    {EACCES, "Brak uprawnień"},
    {EPERM, "Operacja niedozwolona"},
    {ENOENT, "Nie ma takiego pliku ani folderu"},
    {ENOTDIR, "To nie jest folder"},
    {EISDIR, "To jest folder"},
    {EEXIST, "Plik już istnieje"},
    {EINVAL, "Nieprawidłowy argument"},
    {ENOSPC, "Brak miejsca na dysku"},
    {EDQUOT, "Przekroczony przydział miejsca na dysku"},
    {EFBIG, "Plik jest za duży"},
    {EROFS, "Dysk jest tylko do odczytu"},
    {ENAMETOOLONG, "Nazwa pliku jest za długa"},
    {ELOOP, "Za dużo dowiązań symbolicznych"},
    {EIO, "Błąd odczytu lub zapisu dysku"},
    {EBUSY, "Plik jest zajęty"},
    {ETXTBSY, "Plik programu jest w użyciu"},
    {EMFILE, "Za dużo otwartych plików"},
    {ENFILE, "Za dużo otwartych plików"},
    {ENOTEMPTY, "Folder nie jest pusty"},
    {EXDEV, "Plik jest na innym dysku"},
    {ENXIO, "Nie ma takiego urządzenia"},
    {ENODEV, "Nie ma takiego urządzenia"},
};

// Reads exactly `size` bytes at `offset`.
bool readAt(int fd, void* into, size_t size, off_t offset) {
    return ::pread(fd, into, size, offset) == static_cast<ssize_t>(size);
}

bool within(Elf64_Off offset, Elf64_Xword size, off_t fileSize) {
    return offset <= static_cast<Elf64_Off>(fileSize) && size <= static_cast<Elf64_Off>(fileSize) - offset;
}

int refuse(const char* what, const char* path, const char* why) {
    if (path == nullptr)
        std::fprintf(stderr, "Vardel: %s\n", what);
    else
        std::fprintf(stderr, "Vardel: %s z pliku %s: %s\n", what, path, why);
    return 1;
}

} // namespace

bool findExecutablePath(char* path, std::size_t size) {
    const ssize_t length = ::readlink("/proc/self/exe", path, size);
    if (length > 0 && std::size_t(length) < size) {
        path[length] = '\0';
        return true;
    }
    const auto* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (started == nullptr || *started == '\0')
        return false;
    char* real = ::realpath(started, nullptr);
    if (real == nullptr)
        return false;
    const bool fits = std::strlen(real) < size;
    if (fits)
        std::strcpy(path, real);
    std::free(real);
    return fits;
}

const char* systemErrorTextUtf8(int errorNumber) {
    for (const ErrorText& polish : PolishTexts)
        if (polish.number == errorNumber)
            return polish.text;
    return std::strerror(errorNumber);
}

const char* programFileDamage(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return systemErrorTextUtf8(errno);
    if (!S_ISREG(info.st_mode))
        return "to nie jest zwykły plik programu";
    Elf64_Ehdr header{};
    const char* const damaged = "plik programu jest uszkodzony lub niepełny";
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
    return nullptr;
}

int startProgramBeside(const char* fileName, char** argv, const char* cannotStart) {
    char path[PATH_MAX] = "";
    char* slash = nullptr;
    if (findExecutablePath(path, sizeof path))
        slash = std::strrchr(path, '/');
    if (path[0] != '/' || slash == nullptr)
        return refuse(ProgramFolderNotFound, nullptr, nullptr);
    const std::size_t folderLength = std::size_t(slash - path) + 1;
    if (folderLength + std::strlen(fileName) >= sizeof path)
        return refuse(cannotStart, fileName, systemErrorTextUtf8(ENAMETOOLONG));
    std::strcpy(slash + 1, fileName);

    // Not blocking: a FIFO in the program's place must not hold the start up.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return refuse(cannotStart, path, systemErrorTextUtf8(errno));
    const char* damage = programFileDamage(fd);
    ::close(fd);
    if (damage != nullptr)
        return refuse(cannotStart, path, damage);
    ::execv(path, argv);
    return refuse(cannotStart, path, systemErrorTextUtf8(errno));
}
