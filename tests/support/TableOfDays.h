#pragma once

#include <initializer_list>

#include "diary/DiaryEntry.h"
#include "diary/DiaryTable.h"

// The days of a test diary in slots 1, 2, … in the order given, which need not be date order; each is
// made an entry by the entryOf of its kind (TestDay's in TestDiary.h, or a test's own kind of day).
template <class Day> DiaryTable tableOfDays(std::initializer_list<Day> days) {
    DiaryTable table;
    int k = 0;
    for (const Day& day : days)
        table.edit(++k, [&](TDiaryEntry& entry) { entry = entryOf(day); });
    return table;
}
