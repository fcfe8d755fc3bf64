#pragma once

#include <initializer_list>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "diary/DiaryEntry.h"
#include "diary/DiaryTable.h"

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
DiaryTable tableOf(std::initializer_list<TestDay> days);
// The diary file of these days, in this order.
QByteArray diaryOf(std::initializer_list<TestDay> days);

QStringList strings(std::initializer_list<const char*> texts);
