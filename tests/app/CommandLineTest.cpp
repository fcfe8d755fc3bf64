#include <gtest/gtest.h>

#include "app/ArgumentText.h"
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
        // An option where the file name should be is a forgotten name, never a file of that name.
        {"--export-csv|--remind", CommandLine::Refused, "",
         "„--remind” to nie nazwa pliku. Plik o takiej "
         "nazwie podaj jako ./--remind."},
        {"--export-ics=--help", CommandLine::Refused, "", "„--help” to nie nazwa pliku."},
        {"--export-ics|-", CommandLine::Refused, "", "„-” to nie nazwa pliku."},
        {"--export-csv|./--remind", CommandLine::ExportCsv, "./--remind", ""},
        {"--export-xlsx|oceny.xlsx", CommandLine::ExportXlsx, "oceny.xlsx", ""},
        {"--export-xlsx=/tmp/a b.xlsx", CommandLine::ExportXlsx, "/tmp/a b.xlsx", ""},
        {"-export-xlsx|oceny.xlsx", CommandLine::ExportXlsx, "oceny.xlsx", ""},
        {"--export-xlsx", CommandLine::Refused, "", "Po opcji „--export-xlsx” podaj nazwę pliku."},
        {"--export-xlsx=", CommandLine::Refused, "", "Podaj nazwę pliku po opcji eksportu."},
        {"--export-csv|a.csv|--export-xlsx|b.xlsx", CommandLine::Refused, "", "Podaj tylko jedną"},
        {"--export-xlsx|a.xlsx|--export-xlsx|b.xlsx", CommandLine::Refused, "", "Opcję eksportu podaj raz."},
        {"--export-xlsx|a.xlsx|zbędny", CommandLine::Refused, "", "Nieznany argument „zbędny”."},
        {"--export-xlsx|--remind", CommandLine::Refused, "", "„--remind” to nie nazwa pliku."},
        {"--export-xlsx|./--remind", CommandLine::ExportXlsx, "./--remind", ""},
        // The sync tool's conflict command: exactly two files.
        {"--merge-homework|/tmp/a b.ics|/tmp/c.ics", CommandLine::MergeHomework, "/tmp/a b.ics", ""},
        {"--merge-homework|a.ics", CommandLine::Refused, "", "Po opcji --merge-homework podaj dwa pliki."},
        {"--merge-homework|a|b|c", CommandLine::Refused, "", "Po opcji --merge-homework podaj dwa pliki."},
        {"--merge-homework|a|b|--remind", CommandLine::Refused, "", "Podaj tylko jedną"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandLine command = read(c.arguments);
        EXPECT_EQ(command.mode, c.mode) << command.message.toStdString();
        EXPECT_EQ(command.file, QString::fromUtf8(c.file));
        EXPECT_EQ(command.secondFile,
                  c.mode == CommandLine::MergeHomework ? QStringLiteral("/tmp/c.ics") : QString());
        if (c.mode == CommandLine::Refused) {
            EXPECT_TRUE(command.message.startsWith(QString::fromUtf8(c.messageStart)))
                << command.message.toStdString();
            EXPECT_TRUE(command.message.endsWith(QStringLiteral("Vardel --help")));
        } else {
            EXPECT_TRUE(command.message.isEmpty());
        }
    }
}

// --with-homework adds the open homework to the calendar export, in any place on the line; with
// anything else it is refused rather than ignored.
TEST(CommandLine, WithHomeworkGoesWithTheCalendarExportOnly) {
    const struct {
        const char* arguments;
        CommandLine::Mode mode;
        bool withHomework;
    } cases[] = {
        {"--export-ics|k.ics", CommandLine::ExportIcs, false},
        {"--export-ics|k.ics|--with-homework", CommandLine::ExportIcs, true},
        {"--with-homework|--export-ics=k.ics", CommandLine::ExportIcs, true},
        {"-with-homework|-export-ics|k.ics", CommandLine::ExportIcs, true},
        {"--with-homework|--export-ics|k.ics|--with-homework", CommandLine::ExportIcs, true},
        {"--with-homework", CommandLine::Refused, false},
        {"--with-homework|--export-csv|o.csv", CommandLine::Refused, false},
        {"--export-xlsx|o.xlsx|--with-homework", CommandLine::Refused, false},
        {"--remind|--with-homework", CommandLine::Refused, false},
        {"--with-homework|--help", CommandLine::Help, false},
        {"--export-ics|--with-homework", CommandLine::Refused, false}, // a forgotten file name
        {"--export-ics|k.ics|--with-homework=tak", CommandLine::Refused, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandLine command = read(c.arguments);
        EXPECT_EQ(command.mode, c.mode) << command.message.toStdString();
        EXPECT_EQ(command.withHomework, c.withHomework);
    }
    EXPECT_EQ(
        read("--export-csv|o.csv|--with-homework").message,
        QStringLiteral("Opcja --with-homework działa tylko z opcją --export-ics. Opcje programu wypisze: "
                       "Vardel --help"));
}

// The options Qt 6 itself reads start the window with their values; those only older Qt versions
// read (X11 colours, fonts, colour maps, input methods) are unknown options now.
TEST(CommandLine, OnlyTheOptionsQt6ReadsStartTheWindow) {
    const struct {
        const char* arguments;
        bool qtReadsIt;
    } cases[] = {
        {"-platform|xcb", true},
        {"-platformpluginpath|/opt/qt/plugins", true},
        {"-platformtheme|gtk3", true},
        {"-plugin|evdevtablet", true},
        {"-qmljsdebugger=port:1234", true},
        {"-qwindowgeometry|400x300+10+10", true},
        {"-qwindowicon|vardel.png", true},
        {"-qwindowtitle|Dziennik", true},
        {"-session|1234abc", true},
        {"-style|fusion", true},
        {"-stylesheet|wyglad.qss", true},
        {"-reverse", true},
        {"-widgetcount", true},
        {"-testability", true},
        {"-display|:1", true},
        {"-name|dziennik", true},
        {"-visual|TrueColor", true},
        {"-geometry|400x300", true},
        {"-title|Dziennik", true},
        {"-icon|vardel.png", true},
        {"-nograb", true},
        {"-dograb", true},
        {"-ncols|16", false},
        {"-cmap", false},
        {"-sync", false},
        {"-inputstyle|onthespot", false},
        {"-im|xim", false},
        {"-noxim", false},
        {"-fn|Sans", false},
        {"-font|Sans", false},
        {"-fg|red", false},
        {"-foreground|red", false},
        {"-bg|white", false},
        {"-background|white", false},
        {"-btn|grey", false},
        {"-button|grey", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandLine command = read(c.arguments);
        if (c.qtReadsIt) {
            EXPECT_EQ(command.mode, CommandLine::Window) << command.message.toStdString();
        } else {
            const QString option = QString::fromUtf8(c.arguments).section(QLatin1Char('|'), 0, 0);
            EXPECT_EQ(command.mode, CommandLine::Refused);
            EXPECT_TRUE(command.message.startsWith(QStringLiteral("Nieznana opcja „%1”.").arg(option)))
                << command.message.toStdString();
        }
    }
}

TEST(CommandLine, TheHelpListsTheProgramsOwnOptionsOnly) {
    const QString help = commandLineHelp(QStringLiteral("vardel"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Użycie: vardel [opcje]\n"))) << help.toStdString();
    for (const char* option : {"--export-ics <plik>", "--with-homework", "--export-csv <plik>",
                               "--export-xlsx <plik>", "--remind", "-h, --help"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    for (const char* qtOption : {"platform", "session", "stylesheet"})
        EXPECT_FALSE(help.contains(QLatin1String(qtOption))) << qtOption;
}

// A file name is any bytes: what is not UTF-8 comes back byte for byte, UTF-8 reads as text.
TEST(CommandLine, ArgumentsKeepEveryByteOfAFileName) {
    const QByteArray names[] = {
        "oceny.csv",
        "\xC5\xBC\xC3\xB3\xC5\x82w.ics",        // "żółw" in UTF-8
        "\xBF\xF3\xB3w.ics",                    // "żółw" in Windows-1250: no UTF-8
        "a\xC5",                                // a sequence cut off at the end
        "\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80", // a surrogate, an overlong '/', past U+10FFFF
        "\xF0\x9F\x93\x85 \xFF\xFE",            // a character outside the BMP beside two stray bytes
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        EXPECT_EQ(argumentBytes(argumentText(name)), name);
    }
    EXPECT_EQ(argumentText("\xC5\xBC\xC3\xB3\xC5\x82w"), QStringLiteral("żółw"));
    EXPECT_NE(argumentText("\xBF\xF3\xB3w"), QStringLiteral("\uFFFD\uFFFD\uFFFDw")); // nothing is replaced
    const CommandLine command =
        readCommandLine({QStringLiteral("Vardel"), QStringLiteral("--export-ics"), argumentText("\xBF.ics")});
    EXPECT_EQ(argumentBytes(command.file), QByteArray("\xBF.ics"));
}
