#include "platform/ProgramFolder.h"

#include <climits>

#include <QFile>

#include "platform/Platform.h"
#include "platform/ProgramLock.h"
#include "platform/ProgramStart.h"
#include "platform/Windows1250.h"

QString programFolderProblem(const QByteArray& nativeFolder) {
    if (nativeFolder.isEmpty())
        return QString::fromUtf8(ProgramFolderNotFound);
    if (QFile::encodeName(QFile::decodeName(nativeFolder)) == nativeFolder)
        return QString();
    // Most likely a name written in Windows-1250: shown that way, so that the pupil recognises it.
    return QStringLiteral("Nazwa folderu programu zawiera znaki, których system nie potrafi odczytać "
                          "(nie jest zapisana w UTF-8):\r\n%1\r\n\r\nVardel nie może w nim odczytać ani "
                          "zapisać swoich plików. Zmień nazwę folderu i uruchom program ponownie.")
        .arg(Windows1250::decode(nativeFolder));
}

QByteArray executableFolder() {
    // Found once, at the program's start: the name it was started by is relative to the working
    // folder of that moment.
    static const QByteArray folder = [] {
        char found[PATH_MAX];
        if (!findExecutablePath(found, sizeof found))
            return QByteArray();
        const QByteArray path(found);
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
