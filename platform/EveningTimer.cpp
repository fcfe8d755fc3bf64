#include "platform/EveningTimer.h"

#include <cerrno>

#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"
#include "platform/ReminderFiles.h"
#include "platform/SystemErrorText.h"

namespace {

// The units' name without their type.
QString unitName(const char* type) {
    return QStringLiteral("vardel-przypomnienie.") + QLatin1String(type);
}

QString execStartLine(const QString& program) {
    return QStringLiteral("ExecStart=") + systemdExecArgument(program) + QStringLiteral(" --remind");
}

// Points `link` at `target` in one step: a new link beside it renamed over it.
void writeLink(const QString& link, const QString& target) {
    const QByteArray path = QFile::encodeName(link);
    const QByteArray fresh =
        nativeFolderOf(path) + "/." + QFile::encodeName(QFileInfo(link).fileName()) + ".nowy";
    ::unlink(fresh.constData()); // a leftover of a write that was cut short
    if (::symlink(QFile::encodeName(target).constData(), fresh.constData()) != 0)
        throw FileError(QFileInfo(link).fileName(), systemErrorText(errno));
    if (::rename(fresh.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(fresh.constData());
        throw FileError(QFileInfo(link).fileName(), systemErrorText(error));
    }
}

} // namespace

QString EveningTimer::timerName() {
    return unitName("timer");
}

QString systemdExecArgument(const QString& program) {
    return QLatin1Char('"') + QString(program).replace(QLatin1Char('%'), QStringLiteral("%%")) +
           QLatin1Char('"');
}

EveningTimer::EveningTimer(const QString& unitFolder, const QString& program, int hour)
    : m_folder(unitFolder), m_program(program), m_hour(hour) {}

EveningTimer EveningTimer::ofProgram(const QString& program, int hour) {
    return {ReminderFiles::configHome() + QStringLiteral("/systemd/user"), program, hour};
}

QString EveningTimer::serviceFile() const {
    return m_folder + QLatin1Char('/') + unitName("service");
}

QString EveningTimer::timerFile() const {
    return m_folder + QLatin1Char('/') + timerName();
}

QString EveningTimer::wantsLink() const {
    return m_folder + QStringLiteral("/timers.target.wants/") + timerName();
}

QByteArray EveningTimer::serviceText() const {
    return QStringLiteral("[Unit]\n"
                          "Description=Vardel: przypomnienie o sprawdzianach i kartkówkach\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "%1\n")
        .arg(execStartLine(m_program))
        .toUtf8();
}

QByteArray EveningTimer::timerText() const {
    return QStringLiteral("[Unit]\n"
                          "Description=Vardel: wieczorne przypomnienie o sprawdzianach i kartkówkach\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* %1:00:00\n"
                          "Persistent=false\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(m_hour, 2, 10, QLatin1Char('0'))
        .toUtf8();
}

bool EveningTimer::pointsHere() const {
    if (!ReminderFiles::firstLineIs(serviceFile(), "ExecStart=", execStartLine(m_program).toUtf8()))
        return false;
    const QFileInfo timer(timerFile());
    const QFileInfo link(wantsLink());
    return isRegularFile(timer.filePath()) && link.isSymLink() &&
           link.canonicalFilePath() == timer.canonicalFilePath();
}

void EveningTimer::refuseUnusableProgram() const {
    ReminderFiles::refuseProgramPath(m_program, ReminderFiles::Starter::SystemdUnit);
}

void EveningTimer::write() const {
    refuseUnusableProgram();
    ReminderFiles::makeFolders(QFileInfo(wantsLink()).absolutePath());
    replaceFileAtomically(serviceFile(), [this](QIODevice& out) { writeAllBytes(out, serviceText()); });
    replaceFileAtomically(timerFile(), [this](QIODevice& out) { writeAllBytes(out, timerText()); });
    writeLink(wantsLink(), timerFile());
}

void EveningTimer::remove() const {
    for (const QString& file : {wantsLink(), timerFile(), serviceFile()})
        ReminderFiles::removeFile(file);
}
