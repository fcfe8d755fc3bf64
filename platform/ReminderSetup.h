#pragma once

#include <QList>
#include <QStringList>

#include "platform/AutostartEntry.h"
#include "platform/EveningTimer.h"

class QObject;

// The reminder switched on and off as one: the login's autostart entry and the evening's systemd
// timer, both starting the same Vardel with --remind.
class ReminderSetup {
public:
    ReminderSetup(const AutostartEntry& entry, const EveningTimer& timer);
    // Both for `program`, the timer at `hour`, where the session and the user manager read them now.
    static ReminderSetup ofProgram(const QString& program, int hour);

    const AutostartEntry& entry() const { return m_entry; }
    const EveningTimer& timer() const { return m_timer; }

    // Whether both start this program's reminder.
    bool isOn() const;
    // Writes the timer and the entry. A path that either cannot hold is refused with the reason
    // before anything is written. When a write fails, what is there is removed again, so that the
    // reminder is either on or off; the failure is thrown (FileError).
    void switchOn() const;
    // Removes the timer and the entry. When the entry cannot go, the timer is written again, so that
    // the reminder is either on or off; the failure is thrown (FileError).
    void switchOff() const;
    // Rewrites the timer for another hour (the reminder being on). Throws FileError.
    void changeHour() const { m_timer.write(); }

    // The `systemctl --user` commands that make a running user manager follow the files: after
    // switching on or changing the hour, reload the units and (re)start the timer; after switching
    // off, stop the timer and reload.
    enum class Change { SwitchedOn, HourChanged, SwitchedOff };
    static QList<QStringList> managerCommands(Change change);

private:
    AutostartEntry m_entry;
    EveningTimer m_timer;
};

// Runs `systemctl --user` with each of `commands` in turn, in the background: the call returns at
// once and nothing ever waits for the manager. A command that fails, cannot start or has not ended
// after `limitMs` (it is then killed) ends the run quietly: the files already hold what the manager
// reads at the next login. Output is discarded. The run is a child of `context`; it deletes itself when
// it has ended, or ends with `context`. Returns the run.
QObject* runUserManager(const QList<QStringList>& commands, QObject* context, int limitMs = 5000);
