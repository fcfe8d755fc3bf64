#include "diary/MarksSheet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "diary/ProgramSettings.h"
#include "diary/WorkbookLibrary.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"
#include "school/calendar/SchoolCalendar.h"
#include "school/calendar/SchoolYearRules.h"
#include "school/marks/MarkSettings.h"

using SchoolMarks::MarkTableRow;
using SchoolMarks::SubjectRow;
using SchoolMarks::YearMarks;

namespace {

bool sameDay(std::optional<DayMonth> a, DayMonth b) {
    return a && a->day == b.day && a->month == b.month;
}

bool valid(const SchoolYear& year) {
    return year.first.isValid() && year.last.isValid();
}

// The year of classes that `classes` gives, unless the pupil set days of their own or it gives none:
// then the year of the settings' rule.
template <class Classes, class Rule> SchoolYear classesOrRule(bool pupilsOwn, Classes classes, Rule rule) {
    if (!pupilsOwn) {
        const SchoolYear year = classes();
        if (valid(year))
            return year;
    }
    return rule();
}

} // namespace

MarkYears MarkYears::fromSettings(const QString& start, const QString& end, QChar separator) {
    MarkYears years;
    years.m_rule = SchoolYearRule::fromSettings(start, end, separator);
    const auto first = parseDayMonth(start, separator);
    const auto last = parseDayMonth(end, separator);
    const bool ownFirst = first && !sameDay(first, {1, 9});
    const bool ownLast = last && !sameDay(last, {1, 7}) && !sameDay(last, {30, 6});
    years.m_pupilsOwn = ownFirst || ownLast;
    return years;
}

MarkYears MarkYears::ofProgramFolder(const QString& programFolder, QChar separator) {
    const ProgramSettings settings = ProgramSettings::read(DataFiles::settingsPath(programFolder));
    return fromSettings(settings.yearStart, settings.yearEnd, separator);
}

SchoolYear MarkYears::year(int startYear) const {
    return classesOrRule(
        m_pupilsOwn, [&] { return SchoolYearRules::classes(startYear); },
        [&] { return m_rule.year(startYear); });
}

SchoolYear MarkYears::containing(QDate day) const {
    return classesOrRule(
        m_pupilsOwn, [&] { return SchoolCalendar::classesContaining(day); },
        [&] { return m_rule.containing(day); });
}

MarkCounting MarkCounting::ofProgramFolder(const QString& programFolder, QChar dateSeparator) {
    return {MarkYears::ofProgramFolder(programFolder, dateSeparator),
            SchoolMarks::MarkSettings::read(SchoolMarks::markSettingsPath(programFolder)).rules()};
}

QString schoolYearName(int startYear) {
    return QStringLiteral("%1/%2").arg(startYear).arg(startYear + 1);
}

QList<YearMarks> marksByYear(const std::vector<DiaryStats::DiaryDay>& days, const MarkCounting& counting) {
    QList<YearMarks> years;
    if (days.empty())
        return years;
    const auto byDate = [](const DiaryStats::DiaryDay& day, QDate date) { return day.date < date; };
    const int firstYear = counting.years.containing(days.front().date).startYear;
    const int lastYear = counting.years.containing(days.back().date).startYear;
    for (int startYear = firstYear; startYear <= lastYear; ++startYear) {
        const SchoolYear year = counting.years.year(startYear);
        if (!valid(year))
            continue;
        const auto from = std::lower_bound(days.begin(), days.end(), year.first, byDate);
        const auto to = std::lower_bound(from, days.end(), year.last.addDays(1), byDate);
        if (from == to)
            continue;
        YearMarks marks = SchoolMarks::yearMarks(std::vector<DiaryStats::DiaryDay>(from, to),
                                                 SchoolMarks::termsOf(year.first, year.last, counting.rules),
                                                 counting.rules);
        if (!marks.subjects.isEmpty())
            years.append(std::move(marks));
    }
    return years;
}

namespace {

// Written out rather than taken from the locale: the sheet's words stay the same on every system.
QString weekdayName(QDate date) {
    static const char* const names[] = {"Poniedziałek", "Wtorek", "Środa",    "Czwartek",
                                        "Piątek",       "Sobota", "Niedziela"};
    const int day = date.dayOfWeek(); // 1 (Monday) .. 7, 0 for an invalid date
    return day >= 1 && day <= 7 ? QString::fromUtf8(names[day - 1]) : QString();
}

// A value or a weight as a Polish spreadsheet writes it: "4,5", "3", "0,33".
QString numberText(double value) {
    return decimalCommaText(value, 4);
}

QString averageCell(std::optional<double> average) {
    return average ? DiaryStats::averageText(SchoolMarks::roundedAverage(*average)) : QString();
}

QString markCell(int mark) {
    return mark > 0 ? QString::number(mark) : QString();
}

// RFC 4180: a field holding the separator, a quote or a line break is quoted, its quotes doubled.
QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendRow(QByteArray& out, const QStringList& fields) {
    QStringList cells;
    for (const QString& field : fields)
        cells << csvField(field);
    out += cells.join(QLatin1Char(';')).toUtf8();
    out += "\r\n";
}

const char* const MarkHeadings[] = {"Data",   "Dzień", "Przedmiot", "Ocena",      "Wartość",
                                    "Rodzaj", "Waga",  "Okres",     "Rok szkolny"};
const char* const AverageHeadings[] = {"Rok szkolny",    "Przedmiot", "Średnia I", "Średnia II",
                                       "Średnia roczna", "Ocena I",   "Ocena II",  "Ocena roczna"};

QStringList headings(const char* const* names, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromUtf8(names[i]);
    return list;
}

} // namespace

QByteArray marksSheet(const std::vector<DiaryStats::DiaryDay>& days, const MarkCounting& counting) {
    const QList<YearMarks> years = marksByYear(days, counting);
    QByteArray out("\xEF\xBB\xBF");
    appendRow(out, headings(MarkHeadings, int(std::size(MarkHeadings))));
    for (const YearMarks& year : years) {
        const QString yearName = schoolYearName(year.terms.first.year());
        for (const MarkTableRow& row : SchoolMarks::markTable(year))
            appendRow(out, {row.date.toString(QStringLiteral("yyyy-MM-dd")), weekdayName(row.date),
                            row.subject, row.written, numberText(row.value), row.category,
                            numberText(row.weight), QString::number(row.term), yearName});
    }
    out += "\r\n";
    appendRow(out, headings(AverageHeadings, int(std::size(AverageHeadings))));
    for (const YearMarks& year : years) {
        const QString yearName = schoolYearName(year.terms.first.year());
        for (const SubjectRow& subject : year.subjects)
            appendRow(out, {yearName, subject.subject, averageCell(subject.averages.term1),
                            averageCell(subject.averages.term2), averageCell(subject.averages.year),
                            markCell(subject.predicted.term1), markCell(subject.predicted.term2),
                            markCell(subject.predicted.year)});
    }
    return out;
}

namespace {

// The workbook library, loaded at the first workbook.
const WorkbookLibrary& xlsx() {
    return workbookLibrary();
}

// One workbook being written into a temporary folder of its own; the file's bytes are what it gives.
class Workbook {
public:
    Workbook() {
        if (!m_folder.isValid())
            throw FileError(QStringLiteral("nie udało się utworzyć folderu tymczasowego: %1")
                                .arg(m_folder.errorString()));
        m_path = QFile::encodeName(m_folder.filePath(QStringLiteral("oceny.xlsx")));
        m_tmpdir = QFile::encodeName(m_folder.path());
        lxw_workbook_options options{};
        options.tmpdir = m_tmpdir.data();
        m_book = xlsx().workbook_new_opt(m_path.constData(), &options);
        if (m_book == nullptr)
            throw FileError(QStringLiteral("biblioteka arkuszy nie utworzyła skoroszytu"));
    }
    ~Workbook() {
        if (m_book != nullptr)
            xlsx().workbook_close(m_book); // after a failure: only its memory is freed, the folder goes
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* book() { return m_book; }

    QByteArray close() {
        const lxw_error error = xlsx().workbook_close(m_book);
        m_book = nullptr;
        check(error);
        QFile file(QFile::decodeName(m_path));
        if (!file.open(QIODevice::ReadOnly))
            throw FileError(file.errorString());
        return file.readAll();
    }

    static void check(lxw_error error) {
        if (error != LXW_NO_ERROR)
            throw FileError(QStringLiteral("biblioteka arkuszy zgłosiła błąd: %1")
                                .arg(QString::fromUtf8(xlsx().lxw_strerror(error))));
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
    QByteArray m_tmpdir;
    lxw_workbook* m_book = nullptr;
};

enum MarkColumn {
    DateColumn,
    DayColumn,
    SubjectColumn,
    WrittenColumn,
    ValueColumn,
    CategoryColumn,
    WeightColumn,
    TermColumn,
    YearColumn
};
enum AverageColumn {
    AverageYearColumn,
    AverageSubjectColumn,
    Term1Column,
    Term2Column,
    WholeYearColumn,
    Predicted1Column,
    Predicted2Column,
    PredictedYearColumn
};

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

// A text in a cell, a line break in it as LF alone: a CR would be written as "_x000D_", which not
// every spreadsheet reads back as one.
void writeText(lxw_worksheet* sheet, int row, int column, QString text, lxw_format* format = nullptr) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Workbook::check(xlsx().worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                                  utf8(text).constData(), format));
}

// "$C$2:$C$41" of the sheet "Oceny".
QString marksRange(char column, int lastRow) {
    return QStringLiteral("Oceny!$%1$2:$%1$%2").arg(QLatin1Char(column)).arg(lastRow);
}

// The predicted mark of the average in `cell`, by the rules' thresholds, as SchoolMarks::predictedMark.
QString predictedFormula(const QString& cell, const SchoolMarks::MarkRules& rules) {
    QString formula = QStringLiteral("1");
    for (int k = 0; k < int(rules.thresholds.size()); ++k)
        formula = QStringLiteral("IF(ROUND(%1,2)>=%2,%3,%4)")
                      .arg(cell, QString::number(rules.thresholds[size_t(k)], 'g', 10))
                      .arg(k + 2)
                      .arg(formula);
    return QStringLiteral("=IF(%1=\"\",\"\",%2)").arg(cell, formula);
}

void writeFormula(lxw_worksheet* sheet, int row, int column, const QString& formula,
                  std::optional<double> result, lxw_format* format) {
    const QByteArray text = utf8(formula);
    Workbook::check(result ? xlsx().worksheet_write_formula_num(sheet, lxw_row_t(row), lxw_col_t(column),
                                                                text.constData(), format, *result)
                           : xlsx().worksheet_write_formula_str(sheet, lxw_row_t(row), lxw_col_t(column),
                                                                text.constData(), format, ""));
}

} // namespace

QByteArray marksWorkbook(const std::vector<DiaryStats::DiaryDay>& days, const MarkCounting& counting) {
    const QList<YearMarks> years = marksByYear(days, counting);
    const SchoolMarks::MarkRules& rules = counting.rules;
    Workbook workbook;
    lxw_workbook* book = workbook.book();
    lxw_format* bold = xlsx().workbook_add_format(book);
    xlsx().format_set_bold(bold);
    lxw_format* dateFormat = xlsx().workbook_add_format(book);
    xlsx().format_set_num_format(dateFormat, "yyyy-mm-dd");
    lxw_format* averageFormat = xlsx().workbook_add_format(book);
    xlsx().format_set_num_format(averageFormat, "0.00");

    lxw_worksheet* marks = xlsx().workbook_add_worksheet(book, "Oceny");
    lxw_worksheet* averages =
        xlsx().workbook_add_worksheet(book, utf8(QStringLiteral("Średnie")).constData());
    if (marks == nullptr || averages == nullptr)
        throw FileError(QStringLiteral("biblioteka arkuszy nie dodała arkusza"));
    const QStringList markHeadings = headings(MarkHeadings, int(std::size(MarkHeadings)));
    for (int column = 0; column < markHeadings.size(); ++column)
        writeText(marks, 0, column, markHeadings[column], bold);
    xlsx().worksheet_freeze_panes(marks, 1, 0);
    const double markWidths[] = {11, 13, 22, 8, 8, 11, 6, 6, 11};
    for (int column = 0; column < int(std::size(markWidths)); ++column)
        Workbook::check(xlsx().worksheet_set_column(marks, lxw_col_t(column), lxw_col_t(column),
                                                    markWidths[column], nullptr));

    int row = 0;
    for (const YearMarks& year : years) {
        const QString yearName = schoolYearName(year.terms.first.year());
        for (const MarkTableRow& mark : SchoolMarks::markTable(year)) {
            ++row;
            const QDate date = mark.date;
            if (date.year() >= 1900 && date.year() <= 9999) {
                lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
                Workbook::check(
                    xlsx().worksheet_write_datetime(marks, lxw_row_t(row), DateColumn, &when, dateFormat));
            } else {
                writeText(marks, row, DateColumn, date.toString(QStringLiteral("yyyy-MM-dd")));
            }
            writeText(marks, row, DayColumn, weekdayName(date));
            writeText(marks, row, SubjectColumn, mark.subject);
            writeText(marks, row, WrittenColumn, mark.written);
            Workbook::check(
                xlsx().worksheet_write_number(marks, lxw_row_t(row), ValueColumn, mark.value, nullptr));
            writeText(marks, row, CategoryColumn, mark.category);
            Workbook::check(
                xlsx().worksheet_write_number(marks, lxw_row_t(row), WeightColumn, mark.weight, nullptr));
            Workbook::check(
                xlsx().worksheet_write_number(marks, lxw_row_t(row), TermColumn, mark.term, nullptr));
            writeText(marks, row, YearColumn, yearName);
        }
    }
    const int lastMarkRow = qMax(row + 1, 2); // in the sheet's numbers, from 1

    const QStringList averageHeadings = headings(AverageHeadings, int(std::size(AverageHeadings)));
    for (int column = 0; column < averageHeadings.size(); ++column)
        writeText(averages, 0, column, averageHeadings[column], bold);
    xlsx().worksheet_freeze_panes(averages, 1, 0);
    const double averageWidths[] = {11, 22, 10, 10, 14, 8, 8, 12};
    for (int column = 0; column < int(std::size(averageWidths)); ++column)
        Workbook::check(xlsx().worksheet_set_column(averages, lxw_col_t(column), lxw_col_t(column),
                                                    averageWidths[column], nullptr));

    const QString yearCells = marksRange('I', lastMarkRow);
    const QString subjects = marksRange('C', lastMarkRow);
    const QString values = marksRange('E', lastMarkRow);
    const QString weights = marksRange('G', lastMarkRow);
    const QString terms = marksRange('H', lastMarkRow);
    row = 0;
    for (const YearMarks& year : years) {
        const QString yearName = schoolYearName(year.terms.first.year());
        for (const SubjectRow& subject : year.subjects) {
            ++row;
            const int sheetRow = row + 1;
            writeText(averages, row, AverageYearColumn, yearName);
            writeText(averages, row, AverageSubjectColumn, subject.subject);
            // The subject's marks of the year (of one term): 1 where they are, 0 elsewhere.
            const QString ofSubject =
                QStringLiteral("(%1=$A%3)*(%2=$B%3)").arg(yearCells, subjects).arg(sheetRow);
            const auto termAverage = [&](const QString& which) {
                return QStringLiteral("=IFERROR(SUMPRODUCT(%1%2,%3,%4)/SUMPRODUCT(%1%2,%4),\"\")")
                    .arg(ofSubject, which, values, weights);
            };
            writeFormula(averages, row, Term1Column, termAverage(QStringLiteral("*(%1=1)").arg(terms)),
                         subject.averages.term1, averageFormat);
            writeFormula(averages, row, Term2Column, termAverage(QStringLiteral("*(%1=2)").arg(terms)),
                         subject.averages.term2, averageFormat);
            const QString term1 = QStringLiteral("C%1").arg(sheetRow);
            const QString term2 = QStringLiteral("D%1").arg(sheetRow);
            const QString yearFormula =
                rules.yearAverage == SchoolMarks::YearAverage::AllMarks
                    ? termAverage(QStringLiteral("*(%1>0)").arg(terms))
                    : QStringLiteral("=IF(AND(%1<>\"\",%2<>\"\"),(%1+%2)/2,IF(%1<>\"\",%1,%2))")
                          .arg(term1, term2);
            writeFormula(averages, row, WholeYearColumn, yearFormula, subject.averages.year, averageFormat);
            const auto predicted = [](int mark) {
                return mark > 0 ? std::optional<double>(mark) : std::nullopt;
            };
            writeFormula(averages, row, Predicted1Column, predictedFormula(term1, rules),
                         predicted(subject.predicted.term1), nullptr);
            writeFormula(averages, row, Predicted2Column, predictedFormula(term2, rules),
                         predicted(subject.predicted.term2), nullptr);
            writeFormula(averages, row, PredictedYearColumn,
                         predictedFormula(QStringLiteral("E%1").arg(sheetRow), rules),
                         predicted(subject.predicted.year), nullptr);
        }
    }
    return workbook.close();
}
