#include "app/WindowlessModes.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include "app/ExportCommand.h"
#include "app/RemindCommand.h"
#include "platform/DBusNotifier.h"
#include "platform/QtTranslations.h"

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QStringList commandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int runWithoutWindow(const CommandLine& command, int& argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vardel"));
    switch (command.mode) {
    case CommandLine::Help:
        loadQtPolishTranslations(app); // for the headings Qt writes
        print(stdout, commandLineHelp(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()));
        return ExitDone;
    case CommandLine::ExportIcs:
    case CommandLine::ExportCsv: {
        const CommandResult result =
            runExport(ProgramPlace::ofThisProgram(),
                      command.mode == CommandLine::ExportIcs ? DiaryExport::Kind::TestsCalendar
                                                             : DiaryExport::Kind::MarksSheet,
                      command.file);
        if (!result.message.isEmpty())
            print(stderr, result.message + QLatin1Char('\n'));
        return result.status;
    }
    case CommandLine::Remind: {
        DBusNotifier notifier;
        const RemindResult result = runRemind(ProgramPlace::ofThisProgram(), QDate::currentDate(), notifier);
        print(stdout, result.printed);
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
