#include "platform/AutostartEntry.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "platform/SystemErrorText.h"

namespace {

QString execLine(const QString& program) {
    return QStringLiteral("Exec=") + desktopExecArgument(program) + QStringLiteral(" --remind");
}

// The XDG base directory rule: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
QString configHome() {
    const QString named = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return named;
    return QDir::homePath() + QStringLiteral("/.config");
}

// Makes the folder `path` and the folders above it that are missing. The error number of the step
// that failed; 0 when the folder is there.
int makeFolders(const QByteArray& path) {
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
    if (const int above = makeFolders(path.left(slash)))
        return above;
    return ::mkdir(path.constData(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

// The pupil's name for a control character.
QString controlCharacterName(QChar c) {
    switch (c.unicode()) {
    case '\n':
        return QStringLiteral("znak nowego wiersza");
    case '\r':
        return QStringLiteral("znak powrotu karetki");
    case '\t':
        return QStringLiteral("znak tabulacji");
    default:
        return QStringLiteral("niewidoczny znak sterujący (kod %1)").arg(c.unicode());
    }
}

// Why no desktop entry can start `program`, as a message for the pupil; "" when one can.
QString programPathProblem(const QString& program) {
    // A desktop entry's values hold no control characters: a line break would end the Exec key, and
    // the escapes that the format has for a few of them are not undone alike by every launcher.
    QString shown;
    QString reason;
    for (const QChar c : program) {
        const bool control = c.category() == QChar::Other_Control;
        if (control && reason.isEmpty())
            reason = controlCharacterName(c);
        shown += control ? QLatin1Char('?') : c;
    }
    if (reason.isEmpty())
        return QString();
    return QStringLiteral("Vardel nie może przypominać po zalogowaniu: ścieżka programu zawiera %1, "
                          "którego nie może zawierać wpis autostartu pulpitu:\r\n%2\r\n(ten znak "
                          "pokazano tu jako „?”)\r\n\r\nZmień nazwę folderu programu tak, aby nie "
                          "było w niej takich znaków.")
        .arg(reason, shown);
}

} // namespace

QString desktopExecArgument(const QString& program) {
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QStringLiteral("\\\\");
        if (c == QLatin1Char('\\'))
            quoted += QStringLiteral("\\\\\\");
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

AutostartEntry::AutostartEntry(const QString& file, const QString& program)
    : m_file(file), m_program(program) {}

AutostartEntry AutostartEntry::ofProgram(const QString& program) {
    return {configHome() + QStringLiteral("/autostart/vardel-przypomnienie.desktop"), program};
}

AutostartEntry AutostartEntry::ofThisProgram() {
    return ofProgram(DataFiles::vardelPath(programFolderPath()));
}

QByteArray AutostartEntry::text() const {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vardel: przypomnienie o sprawdzianach\n"
                          "Comment=Po zalogowaniu przypomina o sprawdzianach i kartkówkach na dziś i "
                          "następny dzień szkolny\n"
                          "%1\n"
                          "Icon=vardel\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execLine(m_program))
        .toUtf8();
}

bool AutostartEntry::pointsHere() const {
    QFile file(m_file);
    if (!openRegularFile(file, QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = execLine(m_program).toUtf8();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("Exec="))
            return line == wanted;
    }
    return false;
}

void AutostartEntry::write() const {
    const QString problem = programPathProblem(m_program);
    if (!problem.isEmpty())
        throw FileError(problem);
    const QString folder = QFileInfo(m_file).absolutePath();
    if (const int error = makeFolders(QFile::encodeName(folder)))
        throw FileError(folder + QStringLiteral(": ") + systemErrorText(error));
    replaceFileAtomically(m_file, [this](QIODevice& out) { writeAllBytes(out, text()); });
}

void AutostartEntry::remove() const {
    if (::unlink(QFile::encodeName(m_file).constData()) == 0)
        return;
    const int error = errno;
    if (error != ENOENT && error != ENOTDIR) // not there: nothing to remove
        throw FileError(QFileInfo(m_file).fileName() + QStringLiteral(": ") + systemErrorText(error));
}
