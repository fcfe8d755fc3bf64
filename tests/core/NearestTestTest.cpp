/*
 * Checks the search for the nearest test, a walk of 400 candidates that starts the day after
 * today, turns each into a key in the short date format and looks for a diary entry with that key
 * and a test subject. The walk gives months 31 days, so a candidate may be no real day and then
 * has an empty key. One helper repeats the walk so that its keys can be checked, the other builds
 * the diaries to search.
 */
#include <gtest/gtest.h>

#include <vector>

#include "diary/NearestTest.h"

namespace {

// The keys of all 400 candidates after `today`, as the walk looks them up.
QStringList walkKeys(QDate today, const RegionalSettings& regional = RegionalSettings::polishDefaults()) {
    QStringList keys;
    NearestTest::Candidate c{today.year(), today.month(), today.day()};
    for (int step = 1; step <= NearestTest::StepCount; ++step) {
        c = NearestTest::next(c);
        // Index i holds the key of step i + 1. A day that does not exist adds an empty string, so
        // positions and steps stay in line.
        keys << NearestTest::candidateKey(c, regional);
    }
    return keys;
}

struct Stored {
    const char* key;
    QString test;
    QString quiz = {};
};

DiaryTable tableOf(std::initializer_list<Stored> entries) {
    DiaryTable table;
    // Slots count from 1 in the order of the entries, which leaves 0 free to mean that nothing was
    // found.
    int k = 0;
    for (const Stored& e : entries)
        table.edit(++k, [&](TDiaryEntry& entry) {
            entry.setText(DiaryField::EntryDate, QString::fromLatin1(e.key));
            entry.setText(DiaryField::TestSubject, e.test);
            entry.setText(DiaryField::QuizSubject1, e.quiz);
        });
    return table;
}

} // namespace

TEST(NearestTest, TheWalkFromTheFirstOfSeptember2003) {
    const QStringList keys = walkKeys(QDate(2003, 9, 1));
    EXPECT_EQ(keys.first(), QStringLiteral("2003-09-02"));
    EXPECT_EQ(keys[28], QStringLiteral("2003-09-30"));
    EXPECT_EQ(keys[29], QString()) << "31 September is no day and matches nothing";
    EXPECT_EQ(keys[30], QStringLiteral("2003-10-01"));
    // September takes 30 steps (2 to 31), October to August 11 * 31 = 341, and the 29 left end on
    // 29 September.
    EXPECT_EQ(keys.last(), QStringLiteral("2004-09-29"));
    // The six without a key are 31 September, 31 November, 30 and 31 February, 31 April and 31
    // June.
    EXPECT_EQ(keys.size() - keys.count(QString()), 394);
    // 30 + 4 * 31 = 154 steps reach 31 January, so 29 February is step 183, at index 182.
    EXPECT_EQ(keys.indexOf(QStringLiteral("2004-02-29")), 182) << "a leap day is a real day";
}

TEST(NearestTest, TheWalkCrossesTheYearAndStartsWithTheRestOfTheMonth) {
    const QStringList fromNewYearsEve = walkKeys(QDate(2003, 12, 31));
    EXPECT_EQ(fromNewYearsEve.first(), QStringLiteral("2004-01-01"));
    // The year 2004 takes 12 * 31 = 372 steps, which leaves 28 for January 2005.
    EXPECT_EQ(fromNewYearsEve.last(), QStringLiteral("2005-01-28"));
    const QStringList fromMidDecember = walkKeys(QDate(2003, 12, 15));
    EXPECT_EQ(fromMidDecember.first(), QStringLiteral("2003-12-16"));
    EXPECT_EQ(fromMidDecember[15], QStringLiteral("2003-12-31"));
    EXPECT_EQ(fromMidDecember[16], QStringLiteral("2004-01-01"));
    EXPECT_EQ(walkKeys(QDate(2003, 2, 28))[1], QString()) << "29 February 2003";
}

TEST(NearestTest, KeysFollowTheShortDateFormat) {
    RegionalSettings dotted = RegionalSettings::polishDefaults();
    dotted.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    const QStringList keys = walkKeys(QDate(2003, 9, 1), dotted);
    EXPECT_EQ(keys.first(), QStringLiteral("02.09.2003"));
    EXPECT_EQ(keys[29], QString());
    EXPECT_EQ(keys.last(), QStringLiteral("29.09.2004"));
}

TEST(NearestTest, FindsTheEarliestTestAfterToday) {
    const QDate today(2003, 9, 1);
    const struct {
        const char* name;
        DiaryTable table;
        int slot;
        int step;
    } cases[] = {
        {"empty table", tableOf({}), 0, 0},
        {"a test today is not reported", tableOf({{"2003-09-01", QStringLiteral("Fizyka")}}), 0, 0},
        {"a test tomorrow is found at step 1",
         tableOf({{"2003-09-01", QStringLiteral("Fizyka")}, {"2003-09-02", QStringLiteral("Chemia")}}), 2, 1},
        {"a blanks-only subject is a test", tableOf({{"2003-09-05", QStringLiteral("   ")}}), 1, 4},
        {"a quiz without a test is passed over",
         tableOf({{"2003-09-03", QString(), QStringLiteral("Biologia")},
                  {"2003-09-10", QStringLiteral("Historia")}}),
         2, 9},
        {"the earliest wins, whatever the slot order",
         tableOf({{"2003-12-01", QStringLiteral("Muzyka")}, {"2003-10-01", QStringLiteral("Plastyka")}}), 2,
         31},
        {"the last candidate is searched", tableOf({{"2004-09-29", QStringLiteral("WF")}}), 1, 400},
        {"a day after the last candidate is not", tableOf({{"2004-09-30", QStringLiteral("WF")}}), 0, 0},
        {"a test 410 days ahead is not found", tableOf({{"2004-10-15", QStringLiteral("Polski")}}), 0, 0},
        {"a key of another format is not found", tableOf({{"02.09.2003", QStringLiteral("Polski")}}), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> steps;
        const NearestTest::Result found = NearestTest::find(
            c.table, today, RegionalSettings::polishDefaults(), [&](int step) { steps.push_back(step); });
        EXPECT_EQ(found.slot, c.slot);
        EXPECT_EQ(found.step, c.step);
        // The search reports each step it tries and stops at the first hit: a test found at step
        // 31 means 31 calls, an empty diary all 400.
        const int walked = c.slot != 0 ? c.step : NearestTest::StepCount;
        // Ends the test when the count is off, since front() and back() need a filled vector.
        ASSERT_EQ(static_cast<int>(steps.size()), walked);
        EXPECT_EQ(steps.front(), 1);
        EXPECT_EQ(steps.back(), walked);
    }
}

TEST(NearestTest, UnderAnotherShortDateFormatTheDiarysOwnKeysAreFound) {
    RegionalSettings dotted = RegionalSettings::polishDefaults();
    dotted.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    // Both entries stand for 20 September, 19 steps on, but only slot 2 has its key in the format
    // passed to the search.
    const DiaryTable table =
        tableOf({{"2003-09-20", QStringLiteral("Fizyka")}, {"20.09.2003", QStringLiteral("Chemia")}});
    const NearestTest::Result found = NearestTest::find(table, QDate(2003, 9, 1), dotted);
    EXPECT_EQ(found.slot, 2);
    EXPECT_EQ(found.step, 19);
}

TEST(NearestTest, TheReportIsOneLineOfFixedParts) {
    const DiaryTable table = tableOf({{"2003-03-05", QStringLiteral("Matematyka")}});
    EXPECT_EQ(NearestTest::report(table.slot(1)),
              QStringLiteral("Najbliższy sprawdzian będzie z: Matematyka,w dniu: 2003-03-05"));
    const DiaryTable longest = tableOf({{"2003-03-05", QString(20, QLatin1Char('x'))}});
    // 32 characters before the subject, 20 of subject, 9 between it and the date and 10 of date
    // make 71.
    EXPECT_EQ(NearestTest::report(longest.slot(1)).size(), 71);
}
