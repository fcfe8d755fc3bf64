#include "platform/ProgramFolder.h"

#include <climits>
#include <cstdlib>
#include <sys/auxv.h>
#include <unistd.h>

#include <QFile>

#include "platform/Platform.h"
#include "platform/ProgramLock.h"
#include "platform/Windows1250.h"

QString programFolderProblem(const QByteArray& nativeFolder) {
    if (nativeFolder.isEmpty())
        return QStringLiteral("Nie można odnaleźć folderu programu Vardel.");
    if (QFile::encodeName(QFile::decodeName(nativeFolder)) == nativeFolder)
        return QString();
    // Most likely a name written in Windows-1250: shown that way, so that the pupil recognises it.
    return QStringLiteral("Nazwa folderu programu zawiera znaki, których system nie potrafi odczytać "
                          "(nie jest zapisana w UTF-8):\r\n%1\r\n\r\nVardel nie może w nim odczytać ani "
                          "zapisać swoich plików. Zmień nazwę folderu i uruchom program ponownie.")
        .arg(Windows1250::decode(nativeFolder));
}

namespace {

// The running executable's own name, links followed; "" when the system does not say. The kernel's
// link /proc/self/exe first; without /proc, the name the program was started by (the kernel keeps it
// beside the arguments, which the starter cannot change as it can argv[0]), made absolute and its links
// followed. A program started through a file descriptor has no such name without /proc.
QByteArray findExecutablePath() {
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length > 0 && length < path.size()) {
        path.truncate(length);
        return path;
    }
    const auto* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (started == nullptr || *started == '\0')
        return QByteArray();
    char* real = ::realpath(started, nullptr);
    if (real == nullptr)
        return QByteArray();
    path = real;
    std::free(real);
    return path;
}

} // namespace

QByteArray executableFolder() {
    // Found once, at the program's start: the name it was started by is relative to the working
    // folder of that moment.
    static const QByteArray folder = [] {
        const QByteArray path = findExecutablePath();
        const qsizetype slash = path.lastIndexOf('/');
        if (!path.startsWith('/') || slash < 0)
            return QByteArray();
        return slash == 0 ? QByteArray("/") : path.left(slash);
    }();
    return folder;
}

QString programFolderPath() {
    const QByteArray folder = executableFolder();
    if (folder.isEmpty())
        return QString();
    const QString path = QFile::decodeName(folder);
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool claimProgramFolder(Platform& platform, ProgramLock& lock) {
    const QString problem = platform.programFolderProblem();
    if (!problem.isEmpty()) {
        platform.showMessage(problem);
        return false;
    }
    switch (lock.take()) {
    case ProgramLock::State::HeldByAnother:
        platform.showMessage(QStringLiteral("Program Vardel jest już uruchomiony.\r\n"
                                            "Korzystaj z jego otwartego okna."));
        return false;
    case ProgramLock::State::HeldOnAnotherHost: {
        const bool startAnyway = platform.askYesNo(
            QStringLiteral("Dziennik w tym folderze jest zajęty przez program Vardel na innym komputerze "
                           "(%1).\r\nJeśli Vardel jest tam nadal otwarty, zamknij go najpierw: inaczej "
                           "wpisy z jednego komputera nadpiszą wpisy z drugiego.\r\n\r\nCzy mimo to "
                           "uruchomić program Vardel na tym komputerze?")
                .arg(lock.otherHost()));
        if (!startAnyway)
            return false;
        if (!lock.takeOver()) {
            platform.showMessage(QStringLiteral("Nie można przejąć dziennika w tym folderze."));
            return false;
        }
        return true;
    }
    case ProgramLock::State::Taken:
    case ProgramLock::State::Unavailable:
        break;
    }
    return true;
}
