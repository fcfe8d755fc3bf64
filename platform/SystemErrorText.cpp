#include "platform/SystemErrorText.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The errors a pupil may meet, in Polish; the others as the system says them.
const std::pair<int, const char*> PolishTexts[] = {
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

} // namespace

QString systemErrorText(int errorNumber) {
    for (const auto& [number, text] : PolishTexts)
        if (number == errorNumber)
            return QString::fromUtf8(text);
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}
