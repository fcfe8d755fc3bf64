#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include "diary/DiaryEntry.h"

// The diary in memory: 3001 slots numbered from 1. The present entries fill slots 1..CountEntries()
// without a gap, in the order their days were first saved; the date is the only key.
//
// Lookups go through an index of the keys, brought up to date after slots were changed, so that a
// lookup costs the same in a full diary as in an empty one. The first few lookups after the index was
// dropped scan the slots instead: a handful of lookups (the start-up's) costs less than building the
// index. Slots are read through slot() and changed only through edit(), which notes the change for the
// index once it is made, so no lookup can miss it.
class DiaryTable {
public:
    static constexpr int SlotCount = 3001;

    DiaryTable(); // every slot zero-filled
    DiaryTable(const DiaryTable& other);
    DiaryTable& operator=(const DiaryTable& other);
    DiaryTable(DiaryTable&&) noexcept = default;
    DiaryTable& operator=(DiaryTable&&) noexcept = default;
    ~DiaryTable() = default;

    // k in 1..SlotCount, else std::out_of_range.
    const TDiaryEntry& slot(int k) const;
    // The one way to change a slot: change(entry) is called with slot k's entry, and the slot is noted
    // for the index when it returns (also when it throws), whatever the change did. The reference is
    // good only inside the call. A lookup made from inside the change may still answer for the slot as
    // it was; every lookup after edit() returns answers for it as it is. k in 1..SlotCount, else
    // std::out_of_range and change is not called.
    template <class Change> void edit(int k, Change&& change);
    // Slots 1..count as the file holds them, one record after another. count in 0..SlotCount, else
    // std::out_of_range: a count outside the table is a fault of the caller, never cut silently.
    QByteArrayView recordBytes(int count) const;

    // The number of slots before the first one without a date.
    int CountEntries() const;
    // The slot of the entry stored under this date key, or 0.
    int FindEntry(const QString& dateText) const;
    // Before a file of this many records is read in: a table about to be filled for the most part
    // takes its memory in one piece (huge pages) rather than page by page as the records come.
    void expectRecords(qint64 count);

    // FindEntry for each of several date keys; without the index at hand, in one pass over the slots.
    QList<int> FindEntries(const QList<QString>& dateTexts) const;
    // Where a save of this key goes: its own slot, else the first free one, else (a full table) the
    // first slot whose entry holds only its date (a day visited and left empty, which a new day may
    // take: nothing typed is lost); 0 when every slot holds text.
    int slotForSave(const QString& dateText) const;

    // Whole records past the table: the file's records that stood behind a full table, and days stored
    // when every slot already held text. They are not part of the tables the statistics, the search and
    // the exports read, but are written back after the table so that nothing in the file is lost.
    const QByteArray& recordsBeyondTable() const { return m_recordsBeyondTable; }
    void appendRecordBeyondTable(const char* record);
    // The first record past the table stored under this date key, or nullptr. Good until the records
    // past the table change.
    const TDiaryEntry* entryBeyondTable(const QString& dateText) const;
    // Stores the entry past the table: in place of the first record with its date key, else at the end.
    void storeBeyondTable(const TDiaryEntry& entry);

private:
    // A date key as it is stored, its length byte and up to ten characters zero-padded, packed
    // big-endian into two numbers, so that two keys compare as numbers in the order of their bytes.
    struct StoredKey {
        std::uint64_t head = 0; // the length byte and the first seven characters
        std::uint32_t tail = 0; // the last three characters
        bool operator==(const StoredKey& other) const { return head == other.head && tail == other.tail; }
        bool operator!=(const StoredKey& other) const { return !(*this == other); }
        bool operator<(const StoredKey& other) const {
            return head != other.head ? head < other.head : tail < other.tail;
        }
    };
    using IndexEntry = std::pair<StoredKey, int>;
    static StoredKey storedKey(QByteArrayView characters);

    // Zero pages from the system, taking memory only where an entry is written.
    struct FreeSlots {
        void operator()(TDiaryEntry* slots) const;
    };
    static std::unique_ptr<TDiaryEntry[], FreeSlots> zeroedSlots();

    // Where the first record past the table with this stored key begins, or -1.
    qsizetype beyondTableOffset(QByteArrayView key) const;

    TDiaryEntry& writableSlot(int k);
    void noteChanged(int k) noexcept;

    int presentPrefixLength() const;
    int scanFor(QByteArrayView characters) const;
    void updateIndex() const;
    void rebuildIndex() const;
    void reindexSlot(int k) const;
    void extendPrefix() const;
    void cutPrefix(int newCount) const;

    std::unique_ptr<TDiaryEntry[], FreeSlots> m_slots;
    QByteArray m_recordsBeyondTable;

    // A few changed slots are brought into the index one by one; more (reading a file) rebuild it.
    static constexpr int MaxChangedSlots = 16;

    // The index: the present prefix's length, its keys sorted by key and then by slot (the first pair
    // of a key is the slot a scan from slot 1 finds), each slot's key as indexed, and the slots changed
    // since, which the next lookup brings into the index one by one.
    mutable bool m_indexBuilt = false;
    mutable int m_lookupsWithoutIndex = 0;
    mutable int m_entryCount = 0;
    mutable std::vector<IndexEntry> m_keysInOrder;
    mutable std::vector<StoredKey> m_indexedKeys; // of slots 1..m_entryCount
    mutable std::array<int, MaxChangedSlots> m_changedSlots{};
    mutable int m_changedCount = 0;
};

template <class Change> void DiaryTable::edit(int k, Change&& change) {
    TDiaryEntry& entry = writableSlot(k);
    // Noted after the change, not before: a lookup made before the change is done must not take the
    // slot into the index with its old key and forget it.
    struct NoteOnExit {
        DiaryTable& table;
        int k;
        ~NoteOnExit() { table.noteChanged(k); }
    } note{*this, k};
    std::forward<Change>(change)(entry);
}
