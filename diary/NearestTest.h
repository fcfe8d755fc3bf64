#pragma once

#include <functional>

#include <QDate>
#include <QString>

#include "diary/DiaryTable.h"
#include "platform/RegionalSettings.h"

// The search for the next test after today: 400 candidate days from tomorrow, each looked up in the
// table by its date key; the earliest one whose entry has a test subject wins.
namespace NearestTest {

constexpr int StepCount = 400;

// One candidate of the walk. Every month is walked through the day numbers 1 to 31, so a candidate
// may be no real date (30 February, 31 April).
struct Candidate {
    int year;
    int month;
    int day;
};

// The candidate after `c`.
Candidate next(Candidate c);

// The key the diary stores the candidate's day under: its date in the short date format. A
// candidate that is no real date has no key (an empty text) and matches no entry.
QString candidateKey(Candidate c, const RegionalSettings& regional);

struct Result {
    int slot = 0; // the slot of the entry with the test; 0 when none was found
    int step = 0; // the step it was found at, 1..StepCount; 0 when none was found
};

// Walks the candidates after `today`. `onStep` is called with each step number, 1..StepCount, before
// its candidate is looked up.
Result find(const DiaryTable& table, QDate today, const RegionalSettings& regional,
            const std::function<void(int step)>& onStep = {});

// "Najbliższy sprawdzian będzie z: " + subject + "," + "w dniu: " + date key.
QString report(const TDiaryEntry& entry);

} // namespace NearestTest
