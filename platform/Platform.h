#pragma once

#include <functional>
#include <optional>

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimer>

#include "platform/RegionalSettings.h"

// Everything the desktop gives the program and a test must be able to see or script, without a window
// (the windows' own verbs: WindowPlatform). The program gets QtPlatform; tests get a fake that records
// what was shown and answers from a script.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const RegionalSettings& regionalSettings() const = 0;
    // The folder of the executable, ending in '/': every data file lives there.
    virtual QString programFolder() const = 0;
    // Why no file can be kept in that folder, as a message for the pupil; "" when all is well.
    virtual QString programFolderProblem() const = 0;
    virtual QDate today() const = 0;
    virtual QTime now() const = 0;

    // A plain message box titled with the program's name; the program goes on after it.
    virtual void showMessage(const QString& text) = 0;
    // The standard error box for a step that failed, with the system's text.
    virtual void showErrorBox(const QString& systemText) = 0;
    // The modal input box; no value when the user cancels it.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultText) = 0;

    // Opens a file, web address or mailto: address with the desktop's handler.
    virtual bool shellOpen(const QString& target) = 0;
    // Starts a program by its path, with no arguments.
    virtual bool startProgram(const QString& path) = 0;
    virtual void beep() = 0;
    // Holds the GUI thread for the given time.
    virtual void pause(int milliseconds) = 0;
    // A pause that does not hold the GUI thread: the windows go on handling input, timers and painting
    // meanwhile, and `then` runs on the GUI thread once the time is over, unless `context` is gone by
    // then.
    virtual void continueAfter(int milliseconds, QObject* context, std::function<void()> then) {
        QTimer::singleShot(milliseconds, context, std::move(then));
    }
    // A question with the buttons "Tak" and "Nie" ("Nie" is the default); true for "Tak".
    virtual bool askYesNo(const QString& text) = 0;
    // The desktop's save dialog, opened at `suggestedPath` and showing the files that `filter` names
    // ("Kalendarz (*.ics)"); it asks before a chosen file is replaced. The path chosen, or "" when the
    // pupil cancels.
    virtual QString askSaveFileName(const QString& title, const QString& suggestedPath,
                                    const QString& filter) = 0;
};
