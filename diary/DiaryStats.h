#pragma once

#include <vector>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "diary/DiaryTable.h"
#include "platform/RegionalSettings.h"

// What the statistics windows and the calendar read from the diary. Nothing here changes the table.
namespace DiaryStats {

// One day of the diary: its date and its entry.
struct DiaryDay {
    QDate date;
    const TDiaryEntry* entry;
};

// The present entries whose key is a date from `first` to `last` in the short date format, in date
// order, each date once: of several records of one date, the first in the table (the one the window
// shows). `onScreen`, when given, is the entry being edited: it stands in place of the stored entry
// with its key, or beside the stored ones when its day has none yet.
std::vector<DiaryDay> daysBetween(const DiaryTable& table, const RegionalSettings& regional, QDate first,
                                  QDate last, const TDiaryEntry* onScreen = nullptr);
// The same for every day the diary has, whatever its date.
std::vector<DiaryDay> everyDay(const DiaryTable& table, const RegionalSettings& regional,
                               const TDiaryEntry* onScreen = nullptr);

struct SubjectMarks {
    QString subject;     // as first written, without surrounding blanks
    QStringList written; // marks and other items, in date order
    QList<double> values;
    int pluses = 0;
    int minuses = 0;
    double average() const; // 0 without marks
};

// One row per subject that has anything in its mark field on these days; subjects match ignoring
// letter case and surrounding blanks. Ordered by the Polish alphabet.
QList<SubjectMarks> subjectMarks(const std::vector<DiaryDay>& days);

// "4,50": two decimals with the Polish decimal comma.
QString averageText(double average);

// The tests and quizzes of today and the next ComingDays days.
constexpr int ComingDays = 30;

struct ComingTest {
    enum Kind { Test, Quiz };
    QDate date;
    Kind kind;
    QString subject;
};

// The days' tests and quizzes in date order, a day's test before its quizzes. A field of blanks only
// holds no test.
QList<ComingTest> comingTests(const std::vector<DiaryDay>& days);

// The days of one month that have an entry, and those whose entry has a test: one pass over the
// table, whatever the month.
struct MonthMarks {
    QList<int> entryDays;
    QList<int> testDays;
};
MonthMarks monthMarks(const DiaryTable& table, const RegionalSettings& regional, int year, int month);

} // namespace DiaryStats
