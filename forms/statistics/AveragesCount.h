#pragma once

// What "Średnie ocen" counts for one school year, apart from the window so that it can be measured:
// the year's marks as the school counts them and every entry of a marks field the averages leave
// out, with why. One pass over the diary for both.

#include <QDate>
#include <QList>
#include <QString>

#include "diary/DiaryTable.h"
#include "diary/MarksSheet.h"
#include "platform/RegionalSettings.h"
#include "school/marks/SchoolMarks.h"

struct LeftOutEntry {
    QDate date;
    QString subject; // "bez przedmiotu" for a lesson without one
    QString text;    // as written
    QString why;     // "to nie ocena", "po ostatnim dniu zajęć", "po końcu roku szkolnego"
};

struct CountedYear {
    SchoolYear year;
    SchoolMarks::YearMarks marks;
    // The items of the year that are no mark, then every mark or item written after the year's last
    // day and before the next year's first (the summer holidays), which no year counts.
    QList<LeftOutEntry> leftOut;
};

// The school year beginning in `startYear` of the days `years` gives, counted by `rules`; the entry on
// screen, when given, in place of its stored day.
CountedYear countSchoolYear(const DiaryTable& table, const RegionalSettings& regional, const MarkYears& years,
                            int startYear, const SchoolMarks::MarkRules& rules,
                            const TDiaryEntry* onScreen = nullptr);
