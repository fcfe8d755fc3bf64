#include "platform/ReminderFiles.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/FileError.h"
#include "platform/RegularFile.h"
#include "platform/SystemErrorText.h"

namespace ReminderFiles {

namespace {

// Makes the folder `path` and the folders above it that are missing. The error number of the step
// that failed; 0 when the folder is there.
int makeFoldersOf(const QByteArray& path) {
    if (::mkdir(path.constData(), 0777) == 0)
        return 0;
    const int error = errno;
    if (error == EEXIST) {
        struct stat found;
        return ::stat(path.constData(), &found) == 0 && S_ISDIR(found.st_mode) ? 0 : ENOTDIR;
    }
    const qsizetype slash = path.lastIndexOf('/');
    if (error != ENOENT || slash <= 0)
        return error;
    if (const int above = makeFoldersOf(path.left(slash)))
        return above;
    return ::mkdir(path.constData(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

// The pupil's name for a character that `starter` cannot hold; "" for one it can.
QString refusedCharacterName(QChar c, Starter starter) {
    switch (c.unicode()) {
    case '\n':
        return QStringLiteral("znak nowego wiersza");
    case '\r':
        return QStringLiteral("znak powrotu karetki");
    case '\t':
        return QStringLiteral("znak tabulacji");
    default:
        break;
    }
    if (c.category() == QChar::Other_Control)
        return QStringLiteral("niewidoczny znak sterujący (kod %1)").arg(c.unicode());
    if (starter == Starter::SystemdUnit) {
        // systemd takes a command's path only without quotes and backslashes, escaped or not.
        if (c == QLatin1Char('"'))
            return QStringLiteral("cudzysłów (\u201e\"\u201d)");
        if (c == QLatin1Char('\''))
            return QStringLiteral("apostrof (\u201e'\u201d)");
        if (c == QLatin1Char('\\'))
            return QStringLiteral("ukośnik wsteczny (\u201e\\\u201d)");
    }
    return QString();
}

} // namespace

QString configHome() {
    const QString named = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return named;
    return QDir::homePath() + QStringLiteral("/.config");
}

void makeFolders(const QString& folder) {
    if (const int error = makeFoldersOf(QFile::encodeName(folder)))
        throw FileError(folder, systemErrorText(error));
}

void removeFile(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return;
    const int error = errno;
    if (error != ENOENT && error != ENOTDIR) // not there: nothing to remove
        throw FileError(QFileInfo(path).fileName(), systemErrorText(error));
}

bool firstLineIs(const QString& file, const QByteArray& key, const QByteArray& line) {
    QFile opened(file);
    if (!openRegularFile(opened, QIODevice::ReadOnly))
        return false;
    while (!opened.atEnd()) {
        const QByteArray read = opened.readLine().trimmed();
        if (read.startsWith(key))
            return read == line;
    }
    return false;
}

QString programPathProblem(const QString& program, Starter starter) {
    // A line break would end the key, and the escapes that the formats have for a few control
    // characters are not undone alike by every reader.
    QString shown;
    QString reason;
    for (const QChar c : program) {
        const QString name = refusedCharacterName(c, starter);
        if (!name.isEmpty() && reason.isEmpty())
            reason = name;
        shown += c.category() == QChar::Other_Control ? QLatin1Char('?') : c;
    }
    if (reason.isEmpty())
        return QString();
    const bool entry = starter == Starter::DesktopEntry;
    return QStringLiteral("Vardel nie może przypominać %1: ścieżka programu zawiera %2, którego nie może "
                          "zawierać %3:\r\n%4\r\n%5\r\nZmień nazwę folderu programu tak, aby nie było w "
                          "niej takich znaków.")
        .arg(entry ? QStringLiteral("po zalogowaniu") : QStringLiteral("wieczorem"), reason,
             entry ? QStringLiteral("wpis autostartu pulpitu") : QStringLiteral("polecenie usługi systemd"),
             shown, shown == program ? QString() : QStringLiteral("(ten znak pokazano tu jako „?”)\r\n"));
}

void refuseProgramPath(const QString& program, Starter starter) {
    const QString problem = programPathProblem(program, starter);
    if (!problem.isEmpty())
        throw FileError(problem);
}

} // namespace ReminderFiles
