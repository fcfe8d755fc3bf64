#include "app/WindowlessModes.h"

#include <cerrno>
#include <cstdio>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include "app/ArgumentText.h"
#include "app/ExportCommand.h"
#include "app/MergeCommand.h"
#include "app/RemindCommand.h"
#include "platform/DBusNotifier.h"
#include "platform/QtTranslations.h"
#include "platform/SystemErrorText.h"

namespace {

// Whether the whole text reached the stream; when not, errno tells why.
bool print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream) ==
                         static_cast<size_t>(bytes.size());
    return std::fflush(stream) == 0 && written;
}

// The mode's output for standard output; a terminal or file that does not take it all is a failure.
int printResult(const QString& text, int status) {
    if (text.isEmpty() || print(stdout, text))
        return status;
    print(stderr, QStringLiteral("Vardel: nie udało się wypisać wyniku: %1\n")
                      .arg(systemErrorText(errno != 0 ? errno : EIO)));
    return ExitFailed;
}

} // namespace

QStringList commandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << argumentText(argv[i]);
    return arguments;
}

int runWithoutWindow(const CommandLine& command, int& argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vardel"));
    switch (command.mode) {
    case CommandLine::Help:
        loadQtPolishTranslations(app); // for the headings Qt writes
        return printResult(commandLineHelp(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()), ExitDone);
    case CommandLine::ExportIcs:
    case CommandLine::ExportCsv:
    case CommandLine::ExportXlsx: {
        const CommandResult result = runExport(ProgramPlace::ofThisProgram(), command);
        if (!result.message.isEmpty())
            print(stderr, result.message + QLatin1Char('\n'));
        return result.status;
    }
    case CommandLine::Remind: {
        const RemindResult found = findReminders(ProgramPlace::ofThisProgram(), QDateTime::currentDateTime());
        if (found.status != ExitDone) {
            print(stderr, found.message + QLatin1Char('\n'));
            return found.status;
        }
        const int status = printResult(found.printed(), ExitDone);
        DBusNotifier notifier;
        const QString note = sendReminders(found, notifier);
        if (!note.isEmpty())
            print(stderr, note + QLatin1Char('\n'));
        return status;
    }
    case CommandLine::MergeHomework: {
        const CommandResult result =
            mergeHomeworkFiles(command.file, command.secondFile, QDateTime::currentDateTimeUtc());
        if (!result.message.isEmpty())
            print(stderr, result.message + QLatin1Char('\n'));
        return result.status;
    }
    case CommandLine::Refused:
    case CommandLine::Window:
        break;
    }
    print(stderr, QStringLiteral("Vardel: %1\n").arg(command.message));
    return ExitRefused;
}
