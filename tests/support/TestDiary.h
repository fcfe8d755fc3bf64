#pragma once

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "diary/DiaryEntry.h"
#include "diary/DiaryStats.h"
#include "diary/DiaryTable.h"
#include "support/TableOfDays.h"

// One day of a test diary: its key, its lessons (subject and marks) and its other fields.
struct TestDay {
    const char* key;
    QList<std::pair<const char*, const char*>> rows = {}; // subject, marks
    const char* test = "";
    const char* quiz1 = "";
    const char* quiz2 = "";
    const char* note = "";
};

TDiaryEntry entryOf(const TestDay& day);
// The days in slots 1, 2, … in the order given, which need not be date order.
inline DiaryTable tableOf(std::initializer_list<TestDay> days) {
    return tableOfDays(days);
}
// The diary file of these days, in this order.
QByteArray diaryOf(std::initializer_list<TestDay> days);

// Days of a test diary as the statistics and exports take them: the entries live as long as this
// object and the days point into them, in the order added.
struct TestDiaryDays {
    std::deque<TDiaryEntry> entries;
    std::vector<DiaryStats::DiaryDay> days;

    void add(const TestDay& day);
};

QStringList strings(std::initializer_list<const char*> texts);
