#pragma once

// A school year's marks as the school counts them: every mark of every lesson with its category,
// weight and term, each subject's weighted averages of term 1, term 2 and the year and the marks they
// predict, and the items the pupil wrote that count for nothing. What the averages window, its chart
// and the marks exports read; nothing here changes the diary.
//
// A mark's category comes from its day: the lesson's subject named by the day's test field
// ("Sprawdzian:") makes its marks tests, named by a quiz field quizzes, anything else ordinary marks
// (SubjectNames.h says what "named" means; of several lessons a field names, those it names by the most
// words). A weight written with the mark ("5w3", MarkNotation.h) stands before its category's. Marks in
// a lesson row whose subject is empty count for the subject "bez przedmiotu", listed last.

#include <array>
#include <optional>
#include <vector>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "diary/DiaryStats.h"
#include "school/marks/MarkRules.h"

namespace SchoolMarks {

// One counted mark. Its members are in the order that packs it in 64 bytes: a full diary counts tens of
// thousands.
struct CountedMark {
    QDate date;
    QString written;  // as typed ("4+w2"); the pluses or minuses of a mark of them ("+++")
    double value = 0; // 1 to 6
    double weight = 1;
    int lesson = 0; // the lesson row, 1 to 8; 0 for a mark of pluses or minuses
    int term = 1;   // 1 or 2
    Category category = Category::Ordinary;
    bool ownWeight = false; // weight written with the mark
};
static_assert(sizeof(CountedMark) <= 64);

// An item shown in a marks field but counted for nothing ("4.5", "0", "7", "3=").
struct NotCountedItem {
    QDate date;
    QString subject; // the subject's row (SubjectRow::subject), "bez przedmiotu" for a lesson without one
    QString text;
};

// No value: no mark of weight above 0.
struct TermAverages {
    std::optional<double> term1;
    std::optional<double> term2;
    std::optional<double> year;
};

// 1 to 6; 0 where there is no average.
struct PredictedMarks {
    int term1 = 0;
    int term2 = 0;
    int year = 0;
};

// The subject of the marks of lesson rows without a subject.
QString withoutSubjectName();

struct SubjectRow {
    QString subject;             // as first written, without surrounding blanks; or withoutSubjectName()
    bool withoutSubject = false; // the marks of lessons without a subject
    QList<CountedMark> marks;    // date and lesson order
    QStringList written;         // every item of its marks fields but "+" and "-", as typed, in order
    std::array<int, 2> pluses{}; // the activity pluses of term 1 and term 2
    std::array<int, 2> minuses{};
    TermAverages averages;
    PredictedMarks predicted;
};

struct YearMarks {
    Terms terms;
    QList<SubjectRow> subjects;       // by the Polish alphabet, "bez przedmiotu" last
    QList<NotCountedItem> notCounted; // date and lesson order
};

// The marks of the days that fall within the terms' year; each day's lessons in order. A subject is a
// row whatever is in its marks field but blanks (only "nb", or only pluses, make a row too); subjects
// match as the averages window has always matched them: letter case and surrounding blanks ignored.
YearMarks yearMarks(const std::vector<DiaryStats::DiaryDay>& days, const Terms& terms,
                    const MarkRules& rules);
// The same for the table's days of the year (DiaryStats::daysBetween), the entry on screen in place of
// its day.
YearMarks yearMarks(const DiaryTable& table, const RegionalSettings& regional, const Terms& terms,
                    const MarkRules& rules, const TDiaryEntry* onScreen = nullptr);

// The sums of value times weight and of the weights of each term's marks. A term's weighted average is
// the first over the second; none when its weights add up to 0.
struct MarkSums {
    std::array<double, 2> weighted{};
    std::array<double, 2> weights{};

    void add(double value, double weight, int term); // term 1 or 2; any other adds nothing
    // Term 1, term 2 and the year, the year as the rules form it.
    TermAverages averages(const MarkRules& rules) const;
};

// Term 1, term 2 and the year, the year as the rules form it.
TermAverages averagesOf(const QList<CountedMark>& marks, const MarkRules& rules);

// An average rounded to two decimals, as the windows show it ("4,75" by DiaryStats::averageText).
double roundedAverage(double average);
// The mark the rules' thresholds give the rounded average: 1 to 6, 0 without an average.
int predictedMark(std::optional<double> average, const MarkRules& rules);
PredictedMarks predictedMarks(const TermAverages& averages, const MarkRules& rules);

// One row per counted mark for the exports, in date and lesson order: what a parent needs to recount
// an average in a spreadsheet. The subjects' averages are the YearMarks' rows.
struct MarkTableRow {
    QDate date;
    QString subject;
    QString written;  // the mark as typed
    double value = 0; // the value counted
    QString category; // categoryName
    double weight = 1;
    int term = 1;
};
QList<MarkTableRow> markTable(const YearMarks& marks);

} // namespace SchoolMarks

// Their members (Qt's strings and lists, dates, numbers) may be moved in memory as bytes, so a list of
// them grows by moving its block instead of copying each item: a full diary's subject has thousands
// of marks.
Q_DECLARE_TYPEINFO(SchoolMarks::CountedMark, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(SchoolMarks::NotCountedItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(SchoolMarks::SubjectRow, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(SchoolMarks::MarkTableRow, Q_RELOCATABLE_TYPE);
