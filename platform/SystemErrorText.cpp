#include "platform/SystemErrorText.h"

#include <cerrno>
#include <cstring>

QString systemErrorText(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
        return QStringLiteral("Brak uprawnień");
    case EPERM:
        return QStringLiteral("Operacja niedozwolona");
    case ENOENT:
        return QStringLiteral("Nie ma takiego pliku ani folderu");
    case ENOTDIR:
        return QStringLiteral("To nie jest folder");
    case EISDIR:
        return QStringLiteral("To jest folder");
    case EEXIST:
        return QStringLiteral("Plik już istnieje");
    case EINVAL:
        return QStringLiteral("Nieprawidłowy argument");
    case ENOSPC:
        return QStringLiteral("Brak miejsca na dysku");
    case EDQUOT:
        return QStringLiteral("Przekroczony przydział miejsca na dysku");
    case EFBIG:
        return QStringLiteral("Plik jest za duży");
    case EROFS:
        return QStringLiteral("Dysk jest tylko do odczytu");
    case ENAMETOOLONG:
        return QStringLiteral("Nazwa pliku jest za długa");
    case ELOOP:
        return QStringLiteral("Za dużo dowiązań symbolicznych");
    case EIO:
        return QStringLiteral("Błąd odczytu lub zapisu dysku");
    case EBUSY:
        return QStringLiteral("Plik jest zajęty");
    case ETXTBSY:
        return QStringLiteral("Plik programu jest w użyciu");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Za dużo otwartych plików");
    case ENOTEMPTY:
        return QStringLiteral("Folder nie jest pusty");
    case EXDEV:
        return QStringLiteral("Plik jest na innym dysku");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("Nie ma takiego urządzenia");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}
