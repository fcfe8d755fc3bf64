#pragma once

#include <QByteArray>
#include <QString>

// The systemd user timer that runs `Vardel --remind` every evening at the pupil's hour, for a pupil
// who stays logged in: a pair of units in the user's unit folder
// (${XDG_CONFIG_HOME:-~/.config}/systemd/user/), vardel-przypomnienie.service (one run of the reminder)
// and vardel-przypomnienie.timer (daily at the hour, no catching up of a missed evening), enabled by
// the link timers.target.wants/vardel-przypomnienie.timer, as `systemctl --user enable` would make it.
// The files alone do it from the next login on; telling a running user manager is ReminderSetup's.
class EveningTimer {
public:
    // `unitFolder`: the user's unit folder; `program`: the absolute path of the Vardel it starts;
    // `hour`: the hour of the evening's run, 0..23.
    EveningTimer(const QString& unitFolder, const QString& program, int hour);
    // The timer that starts `program` at `hour`, in the unit folder the user manager reads.
    static EveningTimer ofProgram(const QString& program, int hour);

    // "vardel-przypomnienie.timer", the unit systemctl is told of.
    static QString timerName();

    QString serviceFile() const;
    QString timerFile() const;
    QString wantsLink() const; // the link that enables the timer
    // The units' whole texts, UTF-8.
    QByteArray serviceText() const;
    QByteArray timerText() const;
    // Whether the service starts this program's reminder and the timer is there and enabled (at
    // whatever hour).
    bool pointsHere() const;
    // Writes the service, then the timer, each in one step, then the link, making the folders when
    // missing. Throws FileError; a program whose path systemd cannot hold is refused with the reason
    // for the pupil before anything is written.
    void write() const;
    // Throws FileError with the reason for the pupil when this file cannot start its program.
    void refuseUnusableProgram() const;
    // Removes the link, the timer and the service; nothing happens for those not there. Throws
    // FileError.
    void remove() const;

private:
    QString m_folder;
    QString m_program;
    int m_hour;
};

// A program's path as the command of an ExecStart= line: in double quotes, every '%' doubled for the
// specifiers. A '$' stays single, since systemd never expands variables in the command's own path; a
// path with a quotation mark, an apostrophe, a backslash or a control character cannot be a command
// (ReminderFiles::programPathProblem).
QString systemdExecArgument(const QString& program);
