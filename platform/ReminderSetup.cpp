#include "platform/ReminderSetup.h"

#include <functional>

#include <QProcess>
#include <QTimer>

#include "platform/FileError.h"

namespace {

// One `systemctl --user` command after another, each bounded in time.
class UserManagerRun : public QObject {
public:
    UserManagerRun(const QList<QStringList>& commands, int limitMs, QObject* context)
        : QObject(context), m_commands(commands), m_process(new QProcess(this)) {
        m_process->setStandardInputFile(QProcess::nullDevice());
        m_process->setStandardOutputFile(QProcess::nullDevice());
        m_process->setStandardErrorFile(QProcess::nullDevice());
        m_limit.setSingleShot(true);
        m_limit.setInterval(limitMs);
        connect(&m_limit, &QTimer::timeout, m_process, &QProcess::kill); // then finished() ends the run
        connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            m_limit.stop();
            if (status == QProcess::NormalExit && code == 0)
                startNext();
            else
                deleteLater();
        });
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) // no systemctl
                deleteLater();
        });
        startNext();
    }
    // Ends with its window: a command still running is killed.
    ~UserManagerRun() override {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }

private:
    void startNext() {
        if (m_commands.isEmpty()) {
            deleteLater();
            return;
        }
        m_process->start(QStringLiteral("systemctl"),
                         QStringList{QStringLiteral("--user")} + m_commands.takeFirst());
        m_limit.start();
    }

    QList<QStringList> m_commands;
    QProcess* m_process;
    QTimer m_limit;
};

} // namespace

ReminderSetup::ReminderSetup(const AutostartEntry& entry, const EveningTimer& timer)
    : m_entry(entry), m_timer(timer) {}

ReminderSetup ReminderSetup::ofProgram(const QString& program, int hour) {
    return {AutostartEntry::ofProgram(program), EveningTimer::ofProgram(program, hour)};
}

bool ReminderSetup::isOn() const {
    return m_entry.pointsHere() && m_timer.pointsHere();
}

namespace {

// Runs `undo` after a failed step: the step's own failure is what the pupil is told, and the state
// the box then shows is the files' as they are, so a failure of the undo adds nothing to say.
void undoAfterFailure(const std::function<void()>& undo) {
    try {
        undo();
    } catch (const FileError&) {
    }
}

} // namespace

void ReminderSetup::switchOn() const {
    m_entry.refuseUnusableProgram();
    m_timer.refuseUnusableProgram();
    try {
        m_timer.write();
        m_entry.write();
    } catch (const FileError&) {
        undoAfterFailure([this] {
            m_entry.remove();
            m_timer.remove();
        });
        throw;
    }
}

void ReminderSetup::switchOff() const {
    m_timer.remove();
    try {
        m_entry.remove();
    } catch (const FileError&) {
        undoAfterFailure([this] { m_timer.write(); });
        throw;
    }
}

QList<QStringList> ReminderSetup::managerCommands(Change change) {
    const QStringList reload{QStringLiteral("daemon-reload")};
    switch (change) {
    case Change::SwitchedOn:
        return {reload, {QStringLiteral("start"), EveningTimer::timerName()}};
    case Change::HourChanged:
        return {reload, {QStringLiteral("restart"), EveningTimer::timerName()}};
    case Change::SwitchedOff:
        break;
    }
    return {{QStringLiteral("stop"), EveningTimer::timerName()}, reload};
}

QObject* runUserManager(const QList<QStringList>& commands, QObject* context, int limitMs) {
    return new UserManagerRun(commands, limitMs, context);
}
