#include "diary/DiaryTable.h"

#include <algorithm>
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

namespace {

template <typename Key> Key storedKey(QByteArrayView characters) {
    Key key{};
    key[0] = static_cast<char>(characters.size());
    std::copy(characters.begin(), characters.end(), key.begin() + 1);
    return key;
}

} // namespace

// Sorted by key and then by slot, so the first pair of a key holds the slot a scan from slot 1 finds.
void DiaryTable::updateIndex() const {
    if (!m_indexStale)
        return;
    m_entryCount = 0;
    while (m_entryCount < SlotCount && m_slots[static_cast<size_t>(m_entryCount)].isPresent())
        ++m_entryCount;
    m_keysInOrder.clear();
    m_keysInOrder.reserve(static_cast<size_t>(m_entryCount));
    for (int k = 1; k <= m_entryCount; ++k)
        m_keysInOrder.emplace_back(
            storedKey<StoredKey>(m_slots[static_cast<size_t>(k - 1)].storedBytes(DiaryField::EntryDate)), k);
    std::sort(m_keysInOrder.begin(), m_keysInOrder.end());
    m_indexStale = false;
}

int DiaryTable::CountEntries() const {
    updateIndex();
    return m_entryCount;
}

int DiaryTable::FindEntry(const QString& dateText) const {
    const QByteArray characters = Windows1250::encode(dateText);
    if (characters.size() > fieldSpan(DiaryField::EntryDate).capacity)
        return 0; // no stored key is that long
    updateIndex();
    const StoredKey key = storedKey<StoredKey>(characters);
    const auto first = std::lower_bound(m_keysInOrder.begin(), m_keysInOrder.end(), std::make_pair(key, 0));
    return first != m_keysInOrder.end() && first->first == key ? first->second : 0;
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
