#pragma once

#include <QString>
#include <QStringList>

// What Vardel is asked to do by its command line. Without options it opens its window as always; the
// other modes show no window and need no display. Qt's own options (-platform, -session, -style, ...)
// are left to Qt and start the window.
struct CommandLine {
    enum Mode {
        Window,        // the program's window
        Help,          // the options, on standard output
        ExportIcs,     // the tests and quizzes into `file`
        ExportCsv,     // the marks and averages into `file`, CSV
        ExportXlsx,    // the marks and averages into `file`, an Excel workbook
        Remind,        // the tests and quizzes of today up to the next school day, as a notification
        MergeHomework, // two copies of one homework item, `file` and `secondFile`, merged into both
        Refused,       // an option the program does not know, or a mode without its file: `message`
    };
    Mode mode = Window;
    QString file;
    QString message;           // for Refused: one Polish line saying what is wrong
    bool withHomework = false; // for ExportIcs: the open homework after the tests (--with-homework)
    QString secondFile;        // for MergeHomework
};

// Exit statuses of the modes without a window.
constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;  // the mode could not do its work (diary unreadable, file unwritable)
constexpr int ExitRefused = 2; // the command line itself was wrong

// `arguments` as main() gets them, the program's own name first.
CommandLine readCommandLine(const QStringList& arguments);

// The text `Vardel --help` prints: the program's usage and every option of its own, in Polish.
QString commandLineHelp(const QString& programName);
