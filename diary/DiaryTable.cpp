#include "diary/DiaryTable.h"

#include <stdexcept>

#include "platform/Windows1250.h"

DiaryTable::DiaryTable() : m_slots(SlotCount) {}

TDiaryEntry& DiaryTable::slot(int k) {
    if (k < 1 || k > SlotCount)
        throw std::out_of_range("diary slot out of range");
    m_indexStale = true;
    return m_slots[static_cast<size_t>(k - 1)];
}

const TDiaryEntry& DiaryTable::slot(int k) const {
    if (k < 1 || k > SlotCount)
        throw std::out_of_range("diary slot out of range");
    return m_slots[static_cast<size_t>(k - 1)];
}

QByteArrayView DiaryTable::recordBytes(int count) const {
    return QByteArrayView(m_slots.front().bytes.data(), qsizetype(count) * TDiaryEntry::Size);
}

// The first slot of each key wins, as a scan from slot 1 would find it.
void DiaryTable::updateIndex() const {
    if (!m_indexStale)
        return;
    m_entryCount = 0;
    while (m_entryCount < SlotCount && m_slots[static_cast<size_t>(m_entryCount)].isPresent())
        ++m_entryCount;
    m_firstSlotOfKey.clear();
    m_firstSlotOfKey.reserve(m_entryCount);
    for (int k = m_entryCount; k >= 1; --k)
        m_firstSlotOfKey.insert(
            m_slots[static_cast<size_t>(k - 1)].storedBytes(DiaryField::EntryDate).toByteArray(), k);
    m_indexStale = false;
}

int DiaryTable::CountEntries() const {
    updateIndex();
    return m_entryCount;
}

int DiaryTable::FindEntry(const QString& dateText) const {
    updateIndex();
    return m_firstSlotOfKey.value(Windows1250::encode(dateText), 0);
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
