#include <gtest/gtest.h>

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
