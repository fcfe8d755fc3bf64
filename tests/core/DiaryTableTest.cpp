#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "diary/DiaryTable.h"

namespace {

void present(DiaryTable& table, int slot, const QString& key) {
    table.slot(slot).setText(DiaryField::EntryDate, key);
}

} // namespace

TEST(DiaryTable, CountStopsAtTheFirstSlotWithoutADate) {
    DiaryTable table;
    EXPECT_EQ(table.CountEntries(), 0);
    present(table, 1, QStringLiteral("2004-03-05"));
    present(table, 2, QStringLiteral("2004-03-01"));
    present(table, 4, QStringLiteral("2004-03-09")); // behind a gap: not counted, not found
    table.slot(3).setText(DiaryField::TestSubject, QStringLiteral("bytes of an absent slot"));
    EXPECT_EQ(table.CountEntries(), 2);
    EXPECT_EQ(table.FindEntry(QStringLiteral("2004-03-09")), 0);
}

TEST(DiaryTable, FindNumbersSlotsFromOneAndComparesWholeKeys) {
    DiaryTable table;
    present(table, 1, QStringLiteral("2004-03-05"));
    present(table, 2, QStringLiteral("2004-03-01"));
    EXPECT_EQ(table.FindEntry(QStringLiteral("2004-03-05")), 1);
    EXPECT_EQ(table.FindEntry(QStringLiteral("2004-03-01")), 2);
    EXPECT_EQ(table.FindEntry(QStringLiteral("2004-03-0")), 0);
    EXPECT_EQ(table.FindEntry(QStringLiteral("2004-03-055")), 0); // longer than any stored key
    EXPECT_EQ(table.FindEntry(QString()), 0);
}

TEST(DiaryTable, ASaveGoesToItsOwnSlotOrTheFirstFreeOneUntilTheTableIsFull) {
    DiaryTable table;
    EXPECT_EQ(table.slotForSave(QStringLiteral("2004-03-05")), 1);
    present(table, 1, QStringLiteral("2004-03-05"));
    EXPECT_EQ(table.slotForSave(QStringLiteral("2004-03-05")), 1);
    EXPECT_EQ(table.slotForSave(QStringLiteral("2004-01-01")), 2); // order of saving, not of dates

    for (int k = 2; k <= DiaryTable::SlotCount; ++k)
        present(table, k, QString::number(k));
    EXPECT_EQ(table.CountEntries(), DiaryTable::SlotCount);
    EXPECT_EQ(table.slotForSave(QStringLiteral("3001")), 3001);
    EXPECT_EQ(table.slotForSave(QStringLiteral("2004-03-06")), 0);
}

TEST(DiaryTable, NoSlotOutsideOneTo3001) {
    DiaryTable table;
    EXPECT_THROW(table.slot(0), std::out_of_range);
    EXPECT_THROW(table.slot(DiaryTable::SlotCount + 1), std::out_of_range);
    EXPECT_NO_THROW(table.slot(DiaryTable::SlotCount));
}

namespace {

// What a lookup means, written the plain way: the first present slot with that key among the slots
// before the first absent one, 0 when there is none.
int scanForEntry(const DiaryTable& table, const QString& key) {
    for (int k = 1; k <= DiaryTable::SlotCount && table.slot(k).isPresent(); ++k)
        if (table.slot(k).text(DiaryField::EntryDate) == key)
            return k;
    return 0;
}

int scanCount(const DiaryTable& table) {
    int count = 0;
    while (count < DiaryTable::SlotCount && table.slot(count + 1).isPresent())
        ++count;
    return count;
}

} // namespace

// Random tables with repeated keys, holes and changes between the lookups: the index must answer
// exactly what the scan answers, every time.
TEST(DiaryTable, LookupsAnswerExactlyWhatAScanFromSlotOneFinds) {
    std::mt19937 random(20261215);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        DiaryTable table;
        const int filled = pick(0, DiaryTable::SlotCount);
        const int keys = pick(1, 4000); // few keys: many repeats; many keys: mostly unique
        for (int k = 1; k <= filled; ++k)
            present(table, k, QStringLiteral("k%1").arg(pick(1, keys)));
        for (int step = 0; step < 60; ++step) {
            // one to three changes between lookups, now and then a burst of many
            const int changes = pick(0, 9) == 0 ? pick(10, 40) : pick(1, 3);
            for (int change = 0; change < changes; ++change) {
                const int k =
                    pick(0, 3) == 0
                        ? pick(1, DiaryTable::SlotCount)
                        : std::max(1, std::min(DiaryTable::SlotCount, scanCount(table) + pick(-3, 2)));
                switch (pick(0, 3)) {
                case 0: // a slot takes a key, perhaps one it shares with others
                    present(table, k, QStringLiteral("k%1").arg(pick(1, keys)));
                    break;
                case 1: // a slot is emptied, cutting the present entries short
                    table.slot(k).bytes.fill(0);
                    break;
                case 2: // a damaged length byte
                    table.slot(k).bytes[0] = char(pick(11, 255));
                    break;
                default: // handed out for writing and left as it was
                    table.slot(k);
                    break;
                }
            }
            ASSERT_EQ(table.CountEntries(), scanCount(table));
            QList<QString> probes;
            QList<int> expected;
            for (int probe = 0; probe < 5; ++probe) {
                probes << QStringLiteral("k%1").arg(pick(1, keys + 10));
                expected << scanForEntry(table, probes.back());
            }
            // all at once first (after a burst of changes, without the index), then one by one
            ASSERT_EQ(table.FindEntries(probes), expected);
            for (int probe = 0; probe < 5; ++probe)
                ASSERT_EQ(table.FindEntry(probes[probe]), expected[probe]) << probes[probe].toStdString();
        }
    }
}
