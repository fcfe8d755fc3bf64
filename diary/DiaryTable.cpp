#include "diary/DiaryTable.h"

#include <stdexcept>

#include "platform/Windows1250.h"

DiaryTable::DiaryTable() : m_slots(SlotCount) {}

TDiaryEntry& DiaryTable::slot(int k) {
    if (k < 1 || k > SlotCount)
        throw std::out_of_range("diary slot out of range");
    return m_slots[static_cast<size_t>(k - 1)];
}

const TDiaryEntry& DiaryTable::slot(int k) const {
    return const_cast<DiaryTable*>(this)->slot(k);
}

int DiaryTable::CountEntries() const {
    int count = 0;
    while (count < SlotCount && m_slots[static_cast<size_t>(count)].isPresent())
        ++count;
    return count;
}

int DiaryTable::FindEntry(const QString& dateText) const {
    const QByteArray key = Windows1250::encode(dateText);
    const int count = CountEntries();
    for (int k = 1; k <= count; ++k) {
        if (slot(k).storedBytes(DiaryField::EntryDate) == key)
            return k;
    }
    return 0;
}

int DiaryTable::slotForSave(const QString& dateText) const {
    const int existing = FindEntry(dateText);
    if (existing != 0)
        return existing;
    const int firstFree = CountEntries() + 1;
    return firstFree <= SlotCount ? firstFree : 0;
}

void DiaryTable::appendRecordBeyondTable(const char* record) {
    m_recordsBeyondTable.append(record, TDiaryEntry::Size);
}
