// The marks exports read back by programs that know nothing of Vardel: the CSV by Python's csv module
// told the dialect MarksSheet.h gives, the workbook by Gnumeric's ssconvert, which counts its formulas
// again (--recalc) before it writes each sheet as CSV; the averages it counts must be the school's.

#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "diary/DiaryExport.h"
#include "diary/MarksSheet.h"
#include "diary/WorkbookLibrary.h"
#include "support/TestDiary.h"
#include "support/TestFiles.h"

using namespace SchoolMarks;

namespace {

// Two school years of real days of classes (2003/04: 1 September to 25 June, the second term from
// 19 January; 2004/05 from 1 September): every category, marks of their own weight, "+" and "-" of
// their values, a lesson without a subject, subjects of one term only, subjects a CSV must quote.
TestDiaryDays sampleDiary() {
    TestDiaryDays diary;
    diary.add({"2003-09-15",
               {{"Matematyka", "4 5-"}, {"Fizyka", "3+ +"}, {"", "2"}, {"Pan \"T\"; cz,1", "5"}},
               "Matematyka – ułamki"});
    diary.add(
        {"2003-10-01", {{"Matematyka", "2w2.5 nb"}, {"Fizyka", "5"}, {"Żółć gęślą", "4-"}}, "", "fiz."});
    diary.add({"2003-12-19", {{"Matematyka", "6"}, {"Historia", "1+"}}, "", "", "Historia"});
    diary.add({"2004-01-19", {{"Matematyka", "3"}, {"Fizyka", "4.5 2"}}, "Fizyka"});
    diary.add({"2004-03-05", {{"Matematyka", "5+w0.5"}, {"Pan \"T\"; cz,1", "1"}}, "", "Matma"});
    diary.add({"2004-09-06", {{"Matematyka", "4"}, {"Chemia\r\nrozszerzona", "3-"}}, "Chemia"});
    return diary;
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // a point in ssconvert's numbers
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(60000);
    EXPECT_TRUE(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The rows Python's csv module reads from the file, told the delimiter and the encoding.
QList<QStringList> pythonCsvRows(const QString& path, const QString& delimiter, const QString& encoding) {
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "path, delimiter, encoding = sys.argv[1:4]\n"
        "with open(path, encoding=encoding, newline='') as f:\n"
        "    rows = list(csv.reader(f, delimiter=delimiter, quotechar='\"', doublequote=True, strict=True))\n"
        "print(json.dumps(rows))\n");
    const QByteArray out =
        run(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, delimiter, encoding});
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(out).array()) {
        QStringList cells;
        for (const QJsonValue& value : row.toArray())
            cells << value.toString();
        rows << cells;
    }
    return rows;
}

QString polishWeekday(QDate date) {
    return strings({"Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela"})
        .value(date.dayOfWeek() - 1);
}

QString decimalComma(double value) {
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString averageText(std::optional<double> average) {
    return average ? DiaryStats::averageText(roundedAverage(*average)) : QString();
}

QString markText(int mark) {
    return mark > 0 ? QString::number(mark) : QString();
}

// Each sheet of the workbook as ssconvert writes it after counting every formula again: by sheet name.
// `set` changes cells first, as a parent typing in them ("Oceny!G2=1").
QMap<QString, QList<QStringList>> recountedSheets(const QString& workbook, const QStringList& set = {}) {
    QTemporaryDir out;
    QStringList arguments;
    for (const QString& cell : set)
        arguments << QStringLiteral("--set") << cell;
    // Every value as the cell holds it (a date as its day number), "," between the fields.
    arguments << QStringLiteral("--recalc") << QStringLiteral("-S") << QStringLiteral("-T")
              << QStringLiteral("Gnumeric_stf:stf_assistant") << QStringLiteral("-O")
              << QStringLiteral("format=raw separator=, quoting-mode=auto") << workbook
              << out.filePath(QStringLiteral("%s.csv"));
    run(QStringLiteral("ssconvert"), arguments);
    QMap<QString, QList<QStringList>> sheets;
    for (const QString& name : QDir(out.path()).entryList({QStringLiteral("*.csv")}))
        sheets[name.chopped(4)] =
            pythonCsvRows(out.filePath(name), QStringLiteral(","), QStringLiteral("utf-8"));
    return sheets;
}

// A text as a cell of the workbook holds it: its line breaks LF alone.
QString inCell(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

bool near(const QString& text, double expected) {
    bool read = false;
    const double value = text.toDouble(&read);
    return read && std::abs(value - expected) < 1e-9;
}

} // namespace

TEST(MarksExport, PythonsCsvReaderToldTheDialectReadsEveryMarkAndAverage) {
    const TestDiaryDays diary = sampleDiary();
    const MarkCounting counting;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("oceny.csv"));
    writeFileBytes(path, marksSheet(diary.days, counting));
    const QList<QStringList> rows = pythonCsvRows(path, QStringLiteral(";"), QStringLiteral("utf-8-sig"));

    QList<QStringList> expected = {strings(
        {"Data", "Dzień", "Przedmiot", "Ocena", "Wartość", "Rodzaj", "Waga", "Okres", "Rok szkolny"})};
    const QList<YearMarks> years = marksByYear(diary.days, counting);
    ASSERT_EQ(years.size(), 2);
    for (const YearMarks& year : years)
        for (const MarkTableRow& row : markTable(year))
            expected << QStringList{row.date.toString(Qt::ISODate),
                                    polishWeekday(row.date),
                                    row.subject,
                                    row.written,
                                    decimalComma(row.value),
                                    row.category,
                                    decimalComma(row.weight),
                                    QString::number(row.term),
                                    schoolYearName(year.terms.first.year())};
    expected << QStringList();
    expected << strings({"Rok szkolny", "Przedmiot", "Średnia I", "Średnia II", "Średnia roczna", "Ocena I",
                         "Ocena II", "Ocena roczna"});
    for (const YearMarks& year : years)
        for (const SubjectRow& subject : year.subjects)
            expected << QStringList{
                schoolYearName(year.terms.first.year()), subject.subject,
                averageText(subject.averages.term1),     averageText(subject.averages.term2),
                averageText(subject.averages.year),      markText(subject.predicted.term1),
                markText(subject.predicted.term2),       markText(subject.predicted.year)};
    EXPECT_EQ(rows, expected);

    // The fields a reader splitting at every ";" or line would cut, whole; and the hand-counted ones.
    EXPECT_TRUE(rows.contains(strings(
        {"2003-09-15", "Poniedziałek", "Pan \"T\"; cz,1", "5", "5", "ocena", "1", "1", "2003/2004"})));
    // "Chemia" in the test field does not name "Chemia rozszerzona": an ordinary mark.
    EXPECT_TRUE(rows.contains(strings({"2004-09-06", "Poniedziałek", "Chemia\r\nrozszerzona", "3-", "2,75",
                                       "ocena", "1", "1", "2004/2005"})));
    // Matematyka 2003/04: term 1 (4·3 + 4,75·3 + 2·2,5 + 6·1) / 9,5 = 3,92; term 2 (3·1 + 5,5·0,5) / 1,5
    // = 3,83; the year 43 / 11 = 3,91.
    EXPECT_TRUE(rows.contains(strings({"2003/2004", "Matematyka", "3,92", "3,83", "3,91", "4", "4", "4"})));
}

TEST(MarksExport, TheWorkbooksFormulasRecountedByGnumericGiveTheSchoolsAveragesAndFollowAChangedWeight) {
    const TestDiaryDays diary = sampleDiary();
    MarkCounting counting;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("oceny.xlsx"));
    DiaryExport::write(QFile::encodeName(path), DiaryExport::Kind::MarksWorkbook, diary.days, QDateTime(),
                       folder.path() + QStringLiteral("/program/"), counting);
    ASSERT_TRUE(readFileBytes(path).startsWith("PK\x03\x04")); // a zip, as every .xlsx

    const auto sheets = recountedSheets(path);
    ASSERT_EQ(sheets.keys(), strings({"Oceny", "Średnie"}));
    const QList<QStringList>& marks = sheets[QStringLiteral("Oceny")];
    const QList<QStringList>& averages = sheets[QStringLiteral("Średnie")];
    const QList<YearMarks> years = marksByYear(diary.days, counting);
    QList<MarkTableRow> table;
    for (const YearMarks& year : years)
        table << markTable(year);
    ASSERT_EQ(marks.size(), table.size() + 1);
    for (int i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList& row = marks[i + 1];
        EXPECT_EQ(QDate(1899, 12, 30).addDays(row.value(0).toInt()), table[i].date)
            << row.value(0).toStdString();
        EXPECT_EQ(row.value(1), polishWeekday(table[i].date));
        EXPECT_EQ(row.value(2), inCell(table[i].subject));
        EXPECT_EQ(row.value(3), table[i].written);
        EXPECT_TRUE(near(row.value(4), table[i].value)) << row.value(4).toStdString();
        EXPECT_EQ(row.value(5), table[i].category);
        EXPECT_TRUE(near(row.value(6), table[i].weight)) << row.value(6).toStdString();
        EXPECT_EQ(row.value(7), QString::number(table[i].term));
    }

    // Every average the formulas count is the school's, to the last digit; so is every predicted mark.
    const auto expectSchoolsAverages = [](const QList<QStringList>& rows, const QList<YearMarks>& counted) {
        int line = 0;
        for (const YearMarks& year : counted)
            for (const SubjectRow& subject : year.subjects) {
                ++line;
                SCOPED_TRACE(subject.subject.toStdString());
                const QStringList row = rows.value(line);
                EXPECT_EQ(row.value(0), schoolYearName(year.terms.first.year()));
                EXPECT_EQ(row.value(1), inCell(subject.subject));
                const std::optional<double> shown[] = {subject.averages.term1, subject.averages.term2,
                                                       subject.averages.year};
                for (int k = 0; k < 3; ++k) {
                    if (shown[k])
                        EXPECT_TRUE(near(row.value(2 + k), *shown[k]))
                            << k << ": " << row.value(2 + k).toStdString();
                    else
                        EXPECT_EQ(row.value(2 + k), QString()) << k;
                }
                EXPECT_EQ(row.mid(5, 3),
                          QStringList({markText(subject.predicted.term1), markText(subject.predicted.term2),
                                       markText(subject.predicted.year)}));
            }
        EXPECT_EQ(rows.size(), line + 1);
    };
    expectSchoolsAverages(averages, years);

    // A parent makes the first test (Matematyka's 4 of 15 September) weigh 1 instead of 3: term 1 is
    // (4 + 4,75·3 + 2·2,5 + 6) / 7,5 = 3,9 and the year (43 - 8) / 9 = 3,8889, counted anew.
    ASSERT_EQ(marks[1].mid(2, 2), strings({"Matematyka", "4"}));
    const auto changed = recountedSheets(path, {QStringLiteral("Oceny!G2=1")});
    const QStringList matematyka = changed[QStringLiteral("Średnie")].value(3);
    ASSERT_EQ(matematyka.value(1), QStringLiteral("Matematyka"));
    EXPECT_TRUE(near(matematyka.value(2), 29.25 / 7.5)) << matematyka.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(near(matematyka.value(4), 35.0 / 9)) << matematyka.join(QLatin1Char('|')).toStdString();

    // The year as the mean of the terms and thresholds of the pupil's own are in the formulas too.
    counting.rules.yearAverage = YearAverage::TermMean;
    counting.rules.thresholds = {1.5, 2.5, 3.5, 4.5, 5.25};
    DiaryExport::write(QFile::encodeName(path), DiaryExport::Kind::MarksWorkbook, diary.days, QDateTime(),
                       folder.path() + QStringLiteral("/program/"), counting);
    expectSchoolsAverages(recountedSheets(path)[QStringLiteral("Średnie")],
                          marksByYear(diary.days, counting));
}

// The workbook's library is loaded by its name when a workbook is written: a library that is not there
// or that lacks one of the functions is said in Polish, and the build's own has every function.
TEST(MarksExport, TheWorkbookLibraryIsLoadedByItsNameOrWhatIsWrongIsSaid) {
    WorkbookLibrary library;
    QString problem;
    EXPECT_FALSE(loadWorkbookLibrary("libvardel-no-such-library.so.0", library, problem));
    EXPECT_TRUE(problem.startsWith(
        QStringLiteral("nie można wczytać biblioteki arkuszy libvardel-no-such-library.so.0: ")))
        << problem.toStdString();
    EXPECT_FALSE(loadWorkbookLibrary("libz.so.1", library, problem));
    EXPECT_EQ(problem, QStringLiteral("w bibliotece arkuszy libz.so.1 nie ma funkcji workbook_new_opt"));
    EXPECT_EQ(library.workbook_new_opt, nullptr);

    const WorkbookLibrary& loaded = workbookLibrary();
#define EXPECT_FOUND(name) EXPECT_NE(loaded.name, nullptr) << #name;
    VARDEL_WORKBOOK_FUNCTIONS(EXPECT_FOUND)
#undef EXPECT_FOUND
    EXPECT_STREQ(loaded.lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED), "Memory error, failed to malloc() required memory.");
}
