#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "diary/DiaryEntry.h"

// The diary in memory: 3001 slots numbered from 1. The present entries fill slots 1..CountEntries()
// without a gap, in the order their days were first saved; the date is the only key.
class DiaryTable {
public:
    static constexpr int SlotCount = 3001;

    DiaryTable(); // every slot zero-filled

    // k in 1..SlotCount.
    TDiaryEntry& slot(int k);
    const TDiaryEntry& slot(int k) const;

    // The number of slots before the first one without a date.
    int CountEntries() const;
    // The slot of the entry stored under this date key, or 0.
    int FindEntry(const QString& dateText) const;
    // Where a save of this key goes: its own slot, else the first free one; 0 when the table is full.
    int slotForSave(const QString& dateText) const;

    // Whole records of the file that stood behind a full table. They are not part of the diary the
    // program shows, but are written back after the table so that nothing in the file is lost.
    const QByteArray& recordsBeyondTable() const { return m_recordsBeyondTable; }
    void appendRecordBeyondTable(const char* record);

private:
    std::vector<TDiaryEntry> m_slots;
    QByteArray m_recordsBeyondTable;
};
