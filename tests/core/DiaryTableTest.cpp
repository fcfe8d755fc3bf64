#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <stdexcept>

#include "diary/DiaryTable.h"

namespace {

void present(DiaryTable& table, int slot, const QString& key) {
    table.edit(slot, [&](TDiaryEntry& entry) { entry.setText(DiaryField::EntryDate, key); });
}

} // namespace

TEST(DiaryTable, CountStopsAtTheFirstSlotWithoutADate) {
    DiaryTable table;
    EXPECT_EQ(table.CountEntries(), 0);
    present(table, 1, QStringLiteral("2004-03-05"));
    present(table, 2, QStringLiteral("2004-03-01"));
    present(table, 4, QStringLiteral("2004-03-09")); // behind a gap: not counted, not found
    table.edit(3, [](TDiaryEntry& entry) {
        entry.setText(DiaryField::TestSubject, QStringLiteral("bytes of an absent slot"));
    });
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

    const auto withText = [&](int slot, const QString& key) {
        table.edit(slot, [&](TDiaryEntry& entry) {
            entry.setText(DiaryField::EntryDate, key);
            entry.setText(DiaryField::OtherNote, QStringLiteral("."));
        });
    };
    withText(1, QStringLiteral("2004-03-05"));
    for (int k = 2; k <= DiaryTable::SlotCount; ++k)
        withText(k, QString::number(k));
    EXPECT_EQ(table.CountEntries(), DiaryTable::SlotCount);
    EXPECT_EQ(table.slotForSave(QStringLiteral("3001")), 3001);
    EXPECT_EQ(table.slotForSave(QStringLiteral("2004-03-06")), 0); // every slot holds text

    // A full table: a new day takes the first slot of a day that holds nothing but its date.
    present(table, 2900, QStringLiteral("2900")); // the note's length byte stays
    EXPECT_EQ(table.slotForSave(QStringLiteral("2004-03-06")), 0);
    table.edit(2900, [](TDiaryEntry& entry) { entry.setText(DiaryField::OtherNote, QString()); });
    table.edit(17, [](TDiaryEntry& entry) {
        for (int field = int(DiaryField::TestSubject); field <= int(DiaryField::OtherNote); ++field)
            entry.setText(DiaryField(field), QString());
    });
    EXPECT_EQ(table.slotForSave(QStringLiteral("2004-03-06")), 17);
    EXPECT_EQ(table.slotForSave(QStringLiteral("2900")), 2900); // its own slot first
}

TEST(DiaryTable, DaysPastTheTableAreFoundByKeyAndReplacedInPlace) {
    DiaryTable table;
    const auto entry = [](const char* key, const char* note) {
        TDiaryEntry made;
        made.setText(DiaryField::EntryDate, QString::fromLatin1(key));
        made.setText(DiaryField::OtherNote, QString::fromUtf8(note));
        return made;
    };
    table.storeBeyondTable(entry("2030-01-02", "pierwszy"));
    table.storeBeyondTable(entry("2030-01-03", "drugi"));
    table.storeBeyondTable(entry("2030-01-02", "poprawiony"));
    ASSERT_EQ(table.recordsBeyondTable().size(), 2 * TDiaryEntry::Size);
    ASSERT_NE(table.entryBeyondTable(QStringLiteral("2030-01-02")), nullptr);
    EXPECT_EQ(table.entryBeyondTable(QStringLiteral("2030-01-02"))->text(DiaryField::OtherNote),
              QStringLiteral("poprawiony"));
    EXPECT_EQ(table.entryBeyondTable(QStringLiteral("2030-01-03"))->text(DiaryField::OtherNote),
              QStringLiteral("drugi"));
    EXPECT_EQ(table.entryBeyondTable(QStringLiteral("2030-01-0")), nullptr);
    EXPECT_EQ(table.CountEntries(), 0); // the table itself is untouched
}

TEST(DiaryTable, NoSlotOutsideOneTo3001) {
    DiaryTable table;
    EXPECT_THROW(table.slot(0), std::out_of_range);
    EXPECT_THROW(table.slot(DiaryTable::SlotCount + 1), std::out_of_range);
    EXPECT_NO_THROW(table.slot(DiaryTable::SlotCount));

    int changesCalled = 0;
    const auto change = [&](TDiaryEntry& entry) {
        ++changesCalled;
        entry.bytes.fill(1);
    };
    EXPECT_THROW(table.edit(0, change), std::out_of_range);
    EXPECT_THROW(table.edit(DiaryTable::SlotCount + 1, change), std::out_of_range);
    EXPECT_EQ(changesCalled, 0);
    EXPECT_NO_THROW(table.edit(DiaryTable::SlotCount, change));
    EXPECT_EQ(changesCalled, 1);
    EXPECT_EQ(table.slot(DiaryTable::SlotCount).bytes[TDiaryEntry::Size - 1], 1);
}

// A count of records outside the table is refused rather than cut: it can only be a caller's fault.
TEST(DiaryTable, RecordBytesCoverExactlySlotsOneToCount) {
    DiaryTable table;
    present(table, 1, QStringLiteral("2004-03-05"));
    present(table, DiaryTable::SlotCount, QStringLiteral("2004-03-06"));
    EXPECT_TRUE(table.recordBytes(0).isEmpty());
    EXPECT_EQ(table.recordBytes(1), QByteArrayView(table.slot(1).bytes.data(), TDiaryEntry::Size));
    const QByteArrayView all = table.recordBytes(DiaryTable::SlotCount);
    ASSERT_EQ(all.size(), qsizetype(DiaryTable::SlotCount) * TDiaryEntry::Size);
    EXPECT_EQ(all.last(TDiaryEntry::Size),
              QByteArrayView(table.slot(DiaryTable::SlotCount).bytes.data(), TDiaryEntry::Size));
    for (int count :
         {-1, DiaryTable::SlotCount + 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_THROW(table.recordBytes(count), std::out_of_range) << count;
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
                switch (pick(0, 4)) {
                case 0: // a slot takes a key, perhaps one it shares with others
                    present(table, k, QStringLiteral("k%1").arg(pick(1, keys)));
                    break;
                case 1: // a slot is emptied, cutting the present entries short
                    table.edit(k, [](TDiaryEntry& entry) { entry.bytes.fill(0); });
                    break;
                case 2: // a damaged length byte
                    table.edit(k, [&](TDiaryEntry& entry) { entry.bytes[0] = char(pick(11, 255)); });
                    break;
                case 3: // a lookup between taking the slot and writing its new key
                    table.edit(k, [&](TDiaryEntry& entry) {
                        (void)table.FindEntry(QStringLiteral("k%1").arg(pick(1, keys + 10)));
                        entry.setText(DiaryField::EntryDate, QStringLiteral("k%1").arg(pick(1, keys)));
                    });
                    break;
                default: // taken for writing and left as it was
                    table.edit(k, [](TDiaryEntry&) {});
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

namespace {

struct LookupInTheMiddle {
    const char* name;
    int lookupsBefore; // past the first few, lookups go through the index
    const char* probedInTheMiddle;
    const char* newKey; // slot 2's new key; empty: the slot is emptied
};

// A slot written after a lookup in between: the lookup must not take the slot into the index with the
// key it had, and the write must not be lost to the index. With a writable reference held across the
// lookup (slot 2 taken, one lookup, the new key written), as the table used to hand out, the index
// kept slot 2's old key: FindEntry found "k2" in slot 2 and "new" nowhere, a scan the opposite.
const LookupInTheMiddle lookupsInTheMiddle[] = {
    {"a new key, index built, the old key probed", 20, "k2", "new"},
    {"a new key, index built, the new key probed", 20, "new", "new"},
    {"a new key, index built, another key probed", 20, "k3", "new"},
    {"a new key, before the index, another key probed", 0, "k3", "new"},
    {"a new key, the index built by the lookup in between", 8, "k3", "new"},
    {"the key of a later slot, index built", 20, "k3", "k3"},
    {"the key of an earlier slot, index built", 20, "k1", "k1"},
    {"the slot emptied, index built", 20, "k2", ""},
    {"the slot emptied, before the index", 0, "k4", ""},
};

} // namespace

TEST(DiaryTable, ASlotWrittenAfterALookupInBetweenIsFoundWhereAScanFindsIt) {
    for (const LookupInTheMiddle& sequence : lookupsInTheMiddle) {
        SCOPED_TRACE(sequence.name);
        DiaryTable table;
        for (int k = 1; k <= 4; ++k)
            present(table, k, QStringLiteral("k%1").arg(k));
        for (int lookup = 0; lookup < sequence.lookupsBefore; ++lookup)
            ASSERT_EQ(table.FindEntry(QStringLiteral("k4")), 4);
        const QString newKey = QString::fromLatin1(sequence.newKey);
        table.edit(2, [&](TDiaryEntry& entry) {
            (void)table.FindEntry(QString::fromLatin1(sequence.probedInTheMiddle));
            if (newKey.isEmpty())
                entry.bytes.fill(0);
            else
                entry.setText(DiaryField::EntryDate, newKey);
        });
        EXPECT_EQ(table.CountEntries(), scanCount(table));
        const QList<QString> probes = {QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3"),
                                       QStringLiteral("k4"), QStringLiteral("new")};
        for (const QString& probe : probes)
            EXPECT_EQ(table.FindEntry(probe), scanForEntry(table, probe)) << probe.toStdString();
        QList<int> scanned;
        for (const QString& probe : probes)
            scanned << scanForEntry(table, probe);
        EXPECT_EQ(table.FindEntries(probes), scanned);
    }
}

// A change that throws half-way still counts: the key it wrote before throwing is found.
TEST(DiaryTable, AChangeThatThrowsIsStillSeenByTheNextLookup) {
    DiaryTable table;
    present(table, 1, QStringLiteral("k1"));
    present(table, 2, QStringLiteral("k2"));
    for (int lookup = 0; lookup < 20; ++lookup)
        ASSERT_EQ(table.FindEntry(QStringLiteral("k2")), 2);
    EXPECT_THROW(table.edit(2,
                            [](TDiaryEntry& entry) {
                                entry.setText(DiaryField::EntryDate, QStringLiteral("new"));
                                throw std::runtime_error("half-way");
                            }),
                 std::runtime_error);
    EXPECT_EQ(table.FindEntry(QStringLiteral("new")), 2);
    EXPECT_EQ(table.FindEntry(QStringLiteral("k2")), 0);
}
