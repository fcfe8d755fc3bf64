#include "platform/AutostartEntry.h"

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/ReminderFiles.h"

namespace {

QString execLine(const QString& program) {
    return QStringLiteral("Exec=") + desktopExecArgument(program) + QStringLiteral(" --remind");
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
    return {ReminderFiles::configHome() + QStringLiteral("/autostart/vardel-przypomnienie.desktop"), program};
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
    return ReminderFiles::firstLineIs(m_file, "Exec=", execLine(m_program).toUtf8());
}

void AutostartEntry::refuseUnusableProgram() const {
    ReminderFiles::refuseProgramPath(m_program, ReminderFiles::Starter::DesktopEntry);
}

void AutostartEntry::write() const {
    refuseUnusableProgram();
    ReminderFiles::makeFolders(QFileInfo(m_file).absolutePath());
    replaceFileAtomically(m_file, [this](QIODevice& out) { writeAllBytes(out, text()); });
}

void AutostartEntry::remove() const {
    ReminderFiles::removeFile(m_file);
}
