#include "platform/ProgramFolder.h"

#include <climits>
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

QByteArray executableFolder() {
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || length >= path.size())
        return QByteArray();
    path.truncate(length);
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : "") : path.left(slash);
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
