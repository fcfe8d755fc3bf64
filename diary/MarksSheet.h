#pragma once

// The diary's marks for a spreadsheet, counted as the school counts them (school/marks): one row per
// mark and each subject's weighted averages, school year by school year, as a CSV text and as an
// Excel workbook (.xlsx) whose averages are formulas over its marks. Also which days make a school
// year for the marks, so that the averages window and the exports count the same marks.

#include <vector>

#include <QByteArray>
#include <QList>

#include "diary/DiaryStats.h"
#include "diary/SchoolYear.h"
#include "school/marks/MarkRules.h"
#include "school/marks/SchoolMarks.h"

// The school years the marks are counted in. The pupil's own "Rok szkolny" days of the settings
// (Ustawienia.ini, [Rok szkolny] Poczatek and Koniec) when they are set; when they are not, the real
// first and last day of classes of each year (SchoolCalendar::classesContaining). "Not set" means: no
// value of the two reads as a day (missing, empty or unreadable), or each that reads is a standard
// one, "01-09" for the first day and "01-07" or "30-06" for the last (the values the program has
// always written for a pupil who changed nothing). Where the school calendar has no days of classes
// (before 1583, or a year ending after 9999), the settings' days stand, 1 September to 30 June by
// default.
class MarkYears {
public:
    MarkYears() = default; // the days of classes
    static MarkYears fromSettings(const QString& start, const QString& end, QChar separator);
    // The settings' "Rok szkolny" of the program folder (ending in '/').
    static MarkYears ofProgramFolder(const QString& programFolder, QChar separator);

    // Whether the years are the pupil's own days rather than the days of classes.
    bool pupilsOwn() const { return m_pupilsOwn; }
    SchoolYear year(int startYear) const;
    // The school year that began last on or before the day; in the summer holidays, the one just ended.
    SchoolYear containing(QDate day) const;

private:
    bool m_pupilsOwn = false;
    SchoolYearRule m_rule;
};

// What the marks are counted by: the school years and the marking rules (Ustawienia/Oceny.ini).
struct MarkCounting {
    MarkYears years;
    SchoolMarks::MarkRules rules;

    // The pupil's settings beside the program (ending in '/'); the defaults where a file is missing.
    static MarkCounting ofProgramFolder(const QString& programFolder, QChar dateSeparator);
};

// "2003/2004".
QString schoolYearName(int startYear);

// Each school year of the days that holds a mark or another item in a marks field, in date order,
// counted by the rules; the days must be in date order (DiaryStats::everyDay). Marks of days outside
// every school year (the summer holidays) are in none.
QList<SchoolMarks::YearMarks> marksByYear(const std::vector<DiaryStats::DiaryDay>& days,
                                          const MarkCounting& counting);

// The marks as a CSV file. Its dialect, for a program that reads it:
//   - UTF-8 with a byte-order mark; lines end in CR LF;
//   - fields separated by ";", quoted with '"' only where they hold ";", '"', CR or LF, a quote inside
//     doubled (RFC 4180 with ";"): Python reads it with csv.reader(f, delimiter=";", quotechar='"',
//     doublequote=True) on open(path, encoding="utf-8-sig", newline="");
//   - numbers with a decimal comma ("4,5"), dates as yyyy-mm-dd.
// A spreadsheet opening it may still ask for the separator and the encoding; the .xlsx asks nothing.
// Two tables, an empty line between them:
//   marks     "Data;Dzień;Przedmiot;Ocena;Wartość;Rodzaj;Waga;Okres;Rok szkolny": one row per counted
//             mark (SchoolMarks::markTable), in date and lesson order within each school year: the
//             date, its weekday, the subject ("bez przedmiotu" for a lesson without one), the mark as
//             typed, the value counted, the category's Polish name, the weight, the term (1 or 2);
//   averages  "Rok szkolny;Przedmiot;Średnia I;Średnia II;Średnia roczna;Ocena I;Ocena II;Ocena
//             roczna": one row per subject of each school year, its weighted averages of term 1,
//             term 2 and the year with two decimals and the marks they predict; empty where a term has
//             no mark.
QByteArray marksSheet(const std::vector<DiaryStats::DiaryDay>& days, const MarkCounting& counting);

// The marks as an Excel workbook (.xlsx, written by libxlsxwriter) of two sheets: "Oceny", the marks
// table above with dates, values, weights and terms as numbers, and "Średnie", one row per subject of
// each school year whose averages and predicted marks are formulas over the sheet "Oceny" (weighted
// averages by SUMPRODUCT, the year as the rules form it, the thresholds in the formula), so a parent
// who changes a weight or a value sees them counted again. Each formula carries its result as the
// program counted it, for a viewer that does not count. Throws FileError when the library fails.
QByteArray marksWorkbook(const std::vector<DiaryStats::DiaryDay>& days, const MarkCounting& counting);
