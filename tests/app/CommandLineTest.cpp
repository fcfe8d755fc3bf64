#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// The options after the program's name, separated by '|'.
CommandLine read(const char* options) {
    QStringList arguments{QStringLiteral("/opt/vardel/Vardel")};
    if (*options != 0)
        arguments << QString::fromUtf8(options).split(QLatin1Char('|'));
    return readCommandLine(arguments);
}

} // namespace

TEST(CommandLine, EachFormIsReadAsItsModeAndEverythingElseIsRefused) {
    const struct {
        const char* arguments;
        CommandLine::Mode mode;
        const char* file;
        const char* messageStart; // for Refused
    } cases[] = {
        {"", CommandLine::Window, "", ""},
        // Qt's own options start the window; Qt takes them itself.
        {"-platform|offscreen", CommandLine::Window, "", ""},
        {"-session|1234abc|-style=fusion|-reverse", CommandLine::Window, "", ""},
        {"--help", CommandLine::Help, "", ""},
        {"-h", CommandLine::Help, "", ""},
        {"--export-ics|/tmp/a b.ics", CommandLine::ExportIcs, "/tmp/a b.ics", ""},
        {"--export-ics=/tmp/x.ics", CommandLine::ExportIcs, "/tmp/x.ics", ""},
        {"--export-csv|oceny.csv", CommandLine::ExportCsv, "oceny.csv", ""},
        {"-export-csv|oceny.csv", CommandLine::ExportCsv, "oceny.csv", ""},
        {"--remind", CommandLine::Remind, "", ""},
        {"-remind", CommandLine::Remind, "", ""},
        {"--bogus", CommandLine::Refused, "", "Nieznana opcja „--bogus”."},
        {"-x=1", CommandLine::Refused, "", "Nieznana opcja „-x”."},
        {"--export-ics", CommandLine::Refused, "", "Po opcji „--export-ics” podaj nazwę pliku."},
        {"--export-csv=", CommandLine::Refused, "", "Podaj nazwę pliku po opcji eksportu."},
        {"--help=1", CommandLine::Refused, "", "Opcja „--help” nie przyjmuje wartości."},
        {"--export-ics|a.ics|--export-csv|b.csv", CommandLine::Refused, "", "Podaj tylko jedną"},
        {"--export-ics|a.ics|--export-ics|b.ics", CommandLine::Refused, "", "Opcję eksportu podaj raz."},
        {"--export-ics|a.ics|zbędny", CommandLine::Refused, "", "Nieznany argument „zbędny”."},
        {"--remind|jutro", CommandLine::Refused, "", "Nieznany argument „jutro”."},
        {"--remind=1", CommandLine::Refused, "", "Opcja „--remind” nie przyjmuje wartości."},
        {"--remind|--export-csv|b.csv", CommandLine::Refused, "", "Podaj tylko jedną"},
        {"--remind|--remind", CommandLine::Remind, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandLine command = read(c.arguments);
        EXPECT_EQ(command.mode, c.mode) << command.message.toStdString();
        EXPECT_EQ(command.file, QString::fromUtf8(c.file));
        if (c.mode == CommandLine::Refused) {
            EXPECT_TRUE(command.message.startsWith(QString::fromUtf8(c.messageStart)))
                << command.message.toStdString();
            EXPECT_TRUE(command.message.endsWith(QStringLiteral("Vardel --help")));
        } else {
            EXPECT_TRUE(command.message.isEmpty());
        }
    }
}

TEST(CommandLine, TheHelpListsTheProgramsOwnOptionsOnly) {
    const QString help = commandLineHelp(QStringLiteral("vardel"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Użycie: vardel [opcje]\n"))) << help.toStdString();
    for (const char* option : {"--export-ics <plik>", "--export-csv <plik>", "--remind", "-h, --help"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    for (const char* qtOption : {"platform", "session", "stylesheet"})
        EXPECT_FALSE(help.contains(QLatin1String(qtOption))) << qtOption;
}
