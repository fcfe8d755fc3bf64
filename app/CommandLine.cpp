#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

const QString ExportIcsName = QStringLiteral("export-ics");
const QString ExportCsvName = QStringLiteral("export-csv");
const QString ExportXlsxName = QStringLiteral("export-xlsx");
const QString WithHomeworkName = QStringLiteral("with-homework");
const QString RemindName = QStringLiteral("remind");
const QString MergeHomeworkName = QStringLiteral("merge-homework");
const QString HelpName = QStringLiteral("help");

// The options Qt 6 reads itself and takes out of the arguments: they start the window as ever and
// are not listed in the help. Options that only older Qt versions read (-fn, -bg, -ncols, ...) are
// refused like any unknown option.
const char* const QtOptionsWithValue[] = {
    // QCoreApplication, QGuiApplication and QApplication
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    // QGuiApplication's X11 names of -qwindowgeometry, -qwindowtitle and -qwindowicon (X11 is the
    // default platform here), and the X11 plugin's own
    "geometry", "title", "icon", "display", "name", "visual"};
const char* const QtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Vardel – dzienniczek ucznia. Bez opcji otwiera okno programu. Z opcją eksportu zapisuje plik z "
        "dziennika leżącego obok programu, z opcją --remind przypomina o najbliższych sprawdzianach; "
        "w obu razach kończy pracę bez okna."));
    parser.addOption(QCommandLineOption(
        ExportIcsName,
        QStringLiteral("Zapisuje sprawdziany i kartkówki do <plik> w formacie kalendarza (.ics)."),
        QStringLiteral("plik")));
    parser.addOption(QCommandLineOption(
        WithHomeworkName, QStringLiteral("Z opcją --export-ics dołącza do kalendarza zadania domowe, których "
                                         "jeszcze nie odrobiono (z folderu zadania obok programu).")));
    parser.addOption(QCommandLineOption(
        ExportCsvName,
        QStringLiteral(
            "Zapisuje oceny i średnie do <plik> w formacie CSV (UTF-8, pola rozdzielone średnikami)."),
        QStringLiteral("plik")));
    parser.addOption(QCommandLineOption(
        ExportXlsxName,
        QStringLiteral("Zapisuje oceny i średnie do <plik> w formacie arkusza Excel (.xlsx), średnie jako "
                       "formuły."),
        QStringLiteral("plik")));
    parser.addOption(QCommandLineOption(
        RemindName, QStringLiteral("Przypomina powiadomieniem na pulpicie o sprawdzianach i kartkówkach "
                                   "od dziś do następnego dnia szkolnego i wypisuje je.")));
    parser.addOption(QCommandLineOption(
        MergeHomeworkName,
        QStringLiteral("Łączy dwie kopie jednego zadania domowego z dwóch plików (po jednej zmienionej w "
                       "programie, drugiej np. w telefonie) i zapisuje wynik w obu; tekst żadnej nie ginie. "
                       "Dla programu synchronizującego: --merge-homework <plik1> <plik2>.")));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), HelpName},
                                        QStringLiteral("Wypisuje opcje programu i kończy pracę.")));
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The argument that names the option, as the pupil wrote it ("--bogus", "-x=1").
QString writtenOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && bare == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return name;
}

CommandLine refused(const QString& message) {
    return {CommandLine::Refused, QString(),
            message + QStringLiteral(" Opcje programu wypisze: Vardel --help")};
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-platform"); ours with two, or "-h".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describeOptions(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refused(
                QStringLiteral("Nieznana opcja „%1”.").arg(writtenOption(arguments, unknown.first())));
        // Besides an unknown option, the parser refuses only a value missing at the end or one given
        // to an option that takes none.
        const QString last = arguments.last();
        if (last == QLatin1String("--") + ExportIcsName || last == QLatin1String("--") + ExportCsvName ||
            last == QLatin1String("--") + ExportXlsxName)
            return refused(QStringLiteral("Po opcji „%1” podaj nazwę pliku.").arg(last));
        for (const QString& argument : arguments.mid(1)) {
            const QString name = argument.section(QLatin1Char('='), 0, 0);
            if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('=')) &&
                !name.endsWith(ExportIcsName) && !name.endsWith(ExportCsvName) &&
                !name.endsWith(ExportXlsxName))
                return refused(QStringLiteral("Opcja „%1” nie przyjmuje wartości.").arg(name));
        }
        return refused(QStringLiteral("Niepoprawny wiersz poleceń."));
    }
    const bool help = parser.isSet(HelpName);
    const bool ics = parser.isSet(ExportIcsName);
    const bool csv = parser.isSet(ExportCsvName);
    const bool xlsx = parser.isSet(ExportXlsxName);
    const bool remind = parser.isSet(RemindName);
    const bool merge = parser.isSet(MergeHomeworkName);
    if (int(help) + int(ics) + int(csv) + int(xlsx) + int(remind) + int(merge) > 1)
        return refused(QStringLiteral("Podaj tylko jedną z opcji --help, --export-ics, --export-csv, "
                                      "--export-xlsx, --remind, --merge-homework."));
    if (help)
        return {CommandLine::Help, QString(), QString()};
    const bool withHomework = parser.isSet(WithHomeworkName);
    if (withHomework && !ics)
        return refused(QStringLiteral("Opcja --with-homework działa tylko z opcją --export-ics."));
    if (merge) {
        const QStringList files = parser.positionalArguments();
        if (files.size() != 2 || files[0].isEmpty() || files[1].isEmpty())
            return refused(QStringLiteral("Po opcji --merge-homework podaj dwa pliki."));
        CommandLine command{CommandLine::MergeHomework, files[0], QString()};
        command.secondFile = files[1];
        return command;
    }
    if (!ics && !csv && !xlsx && !remind)
        return {CommandLine::Window, QString(), QString()};
    if (!parser.positionalArguments().isEmpty())
        return refused(QStringLiteral("Nieznany argument „%1”.").arg(parser.positionalArguments().first()));
    if (remind)
        return {CommandLine::Remind, QString(), QString()};
    const QStringList files = parser.values(ics ? ExportIcsName : csv ? ExportCsvName : ExportXlsxName);
    if (files.size() > 1)
        return refused(QStringLiteral("Opcję eksportu podaj raz."));
    if (files.first().isEmpty())
        return refused(QStringLiteral("Podaj nazwę pliku po opcji eksportu."));
    // "--export-csv --remind" is a forgotten file name, not a file named "--remind".
    if (files.first().startsWith(QLatin1Char('-')))
        return refused(QStringLiteral("„%1” to nie nazwa pliku. Plik o takiej nazwie podaj jako ./%1.")
                           .arg(files.first()));
    return {ics   ? CommandLine::ExportIcs
            : csv ? CommandLine::ExportCsv
                  : CommandLine::ExportXlsx,
            files.first(), QString(), withHomework};
}

QString commandLineHelp(const QString& programName) {
    QCommandLineParser parser;
    describeOptions(parser);
    QString help = parser.helpText();
    // The first line names the program as it was started, which the parser takes from the
    // application object; the help needs none.
    const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
    help.replace(0, lineEnd, QStringLiteral("Użycie: %1 [opcje]").arg(programName));
    return help;
}
