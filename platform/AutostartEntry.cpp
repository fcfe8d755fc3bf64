#include "platform/AutostartEntry.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"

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

AutostartEntry AutostartEntry::ofThisProgram() {
    return {configHome() + QStringLiteral("/autostart/vardel-przypomnienie.desktop"),
            QCoreApplication::applicationFilePath()};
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
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QDir().mkpath(folder))
        throw FileError(folder + QStringLiteral(": ") + qt_error_string(errno));
    replaceFileAtomically(m_file, [this](QIODevice& out) { writeAllBytes(out, text()); });
}

void AutostartEntry::remove() const {
    QFile file(m_file);
    if (!file.remove() && QFileInfo(m_file).exists())
        throw FileError(QFileInfo(m_file).fileName() + QStringLiteral(": ") + file.errorString());
}
