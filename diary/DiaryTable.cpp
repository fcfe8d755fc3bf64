#include "diary/DiaryTable.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

#include <QHash>

#include "platform/PageMemory.h"
#include "platform/Windows1250.h"

namespace {

// Lookups after the index was dropped that scan the slots before the index is built again.
constexpr int LookupsBeforeIndex = 8;

constexpr std::size_t SlotBytes = DiaryTable::SlotCount * sizeof(TDiaryEntry);

} // namespace

void DiaryTable::FreeSlots::operator()(TDiaryEntry* slots) const {
    PageMemory::release(slots, SlotBytes);
}

std::unique_ptr<TDiaryEntry[], DiaryTable::FreeSlots> DiaryTable::zeroedSlots() {
    static_assert(std::is_trivially_copyable_v<TDiaryEntry>);
    auto* slots = static_cast<TDiaryEntry*>(PageMemory::allocate(SlotBytes));
    if (slots == nullptr)
        throw std::bad_alloc();
    return std::unique_ptr<TDiaryEntry[], FreeSlots>(slots);
}

void DiaryTable::expectRecords(qint64 count) {
    if (count >= SlotCount / 2)
        PageMemory::preferHugePages(m_slots.get(), SlotBytes);
}

DiaryTable::DiaryTable() : m_slots(zeroedSlots()) {}

DiaryTable::DiaryTable(const DiaryTable& other) : m_slots(zeroedSlots()) {
    *this = other;
}

DiaryTable& DiaryTable::operator=(const DiaryTable& other) {
    if (this == &other)
        return *this;
    std::memcpy(static_cast<void*>(m_slots.get()), other.m_slots.get(), SlotBytes);
    m_recordsBeyondTable = other.m_recordsBeyondTable;
    m_indexBuilt = false;
    m_lookupsWithoutIndex = 0;
    m_changedCount = 0;
    return *this;
}

TDiaryEntry& DiaryTable::writableSlot(int k) {
    if (k < 1 || k > SlotCount)
        throw std::out_of_range("diary slot out of range");
    return m_slots[static_cast<size_t>(k - 1)];
}

void DiaryTable::noteChanged(int k) noexcept {
    if (!m_indexBuilt)
        return; // the next index is built from the slots as they are
    if (m_changedCount < MaxChangedSlots) {
        m_changedSlots[static_cast<size_t>(m_changedCount++)] = k;
    } else {
        m_indexBuilt = false;
        m_lookupsWithoutIndex = 0;
    }
}

const TDiaryEntry& DiaryTable::slot(int k) const {
    if (k < 1 || k > SlotCount)
        throw std::out_of_range("diary slot out of range");
    return m_slots[static_cast<size_t>(k - 1)];
}

QByteArrayView DiaryTable::recordBytes(int count) const {
    if (count < 0 || count > SlotCount)
        throw std::out_of_range("diary record count out of range");
    return QByteArrayView(m_slots[0].bytes.data(), qsizetype(count) * TDiaryEntry::Size);
}

DiaryTable::StoredKey DiaryTable::storedKey(QByteArrayView characters) {
    unsigned char bytes[11] = {static_cast<unsigned char>(characters.size())};
    std::copy(characters.begin(), characters.end(), bytes + 1);
    StoredKey key;
    for (int i = 0; i < 8; ++i)
        key.head = key.head << 8 | bytes[i];
    for (int i = 8; i < 11; ++i)
        key.tail = key.tail << 8 | bytes[i];
    return key;
}

void DiaryTable::rebuildIndex() const {
    m_entryCount = 0;
    m_keysInOrder.clear();
    m_indexedKeys.clear();
    m_keysInOrder.reserve(SlotCount);
    m_indexedKeys.reserve(SlotCount);
    extendPrefix();
    std::sort(m_keysInOrder.begin(), m_keysInOrder.end());
    m_changedCount = 0;
    m_indexBuilt = true;
}

// Takes the present slots right after the prefix into it (unsorted: the caller sorts or inserts).
void DiaryTable::extendPrefix() const {
    while (m_entryCount < SlotCount && m_slots[static_cast<size_t>(m_entryCount)].isPresent()) {
        const StoredKey key =
            storedKey(m_slots[static_cast<size_t>(m_entryCount)].storedBytes(DiaryField::EntryDate));
        ++m_entryCount;
        m_indexedKeys.push_back(key);
        m_keysInOrder.emplace_back(key, m_entryCount);
    }
}

void DiaryTable::cutPrefix(int newCount) const {
    m_keysInOrder.erase(
        std::remove_if(m_keysInOrder.begin(), m_keysInOrder.end(),
                       [newCount](const IndexEntry& entry) { return entry.second > newCount; }),
        m_keysInOrder.end());
    m_indexedKeys.resize(static_cast<size_t>(newCount));
    m_entryCount = newCount;
}

// One changed slot: inside the prefix it keeps its place with its new key, or ends the prefix when
// it became absent; right after the prefix, being present, it lengthens it; further out it does not
// count.
void DiaryTable::reindexSlot(int k) const {
    const TDiaryEntry& entry = m_slots[static_cast<size_t>(k - 1)];
    if (k <= m_entryCount) {
        if (!entry.isPresent()) {
            cutPrefix(k - 1);
            return;
        }
        const StoredKey oldKey = m_indexedKeys[static_cast<size_t>(k - 1)];
        const StoredKey newKey = storedKey(entry.storedBytes(DiaryField::EntryDate));
        if (oldKey == newKey)
            return;
        m_keysInOrder.erase(
            std::lower_bound(m_keysInOrder.begin(), m_keysInOrder.end(), IndexEntry(oldKey, k)));
        m_keysInOrder.insert(
            std::lower_bound(m_keysInOrder.begin(), m_keysInOrder.end(), IndexEntry(newKey, k)),
            IndexEntry(newKey, k));
        m_indexedKeys[static_cast<size_t>(k - 1)] = newKey;
    } else if (k == m_entryCount + 1 && entry.isPresent()) {
        const auto before = static_cast<std::ptrdiff_t>(m_keysInOrder.size());
        extendPrefix();
        std::sort(m_keysInOrder.begin() + before, m_keysInOrder.end());
        std::inplace_merge(m_keysInOrder.begin(), m_keysInOrder.begin() + before, m_keysInOrder.end());
    }
}

void DiaryTable::updateIndex() const {
    if (!m_indexBuilt) {
        rebuildIndex();
        return;
    }
    const auto changedBegin = m_changedSlots.begin();
    const auto changedEnd = changedBegin + m_changedCount;
    std::sort(changedBegin, changedEnd);
    std::for_each(changedBegin, std::unique(changedBegin, changedEnd), [this](int k) { reindexSlot(k); });
    m_changedCount = 0;
}

int DiaryTable::presentPrefixLength() const {
    int count = 0;
    while (count < SlotCount && m_slots[static_cast<size_t>(count)].isPresent())
        ++count;
    return count;
}

int DiaryTable::scanFor(QByteArrayView characters) const {
    for (int k = 0; k < SlotCount && m_slots[static_cast<size_t>(k)].isPresent(); ++k)
        if (m_slots[static_cast<size_t>(k)].storedBytes(DiaryField::EntryDate) == characters)
            return k + 1;
    return 0;
}

int DiaryTable::CountEntries() const {
    if (!m_indexBuilt)
        return presentPrefixLength();
    updateIndex();
    return m_entryCount;
}

int DiaryTable::FindEntry(const QString& dateText) const {
    const QByteArray characters = Windows1250::encode(dateText);
    if (characters.size() > fieldSpan(DiaryField::EntryDate).capacity)
        return 0; // no stored key is that long
    if (!m_indexBuilt && m_lookupsWithoutIndex < LookupsBeforeIndex) {
        ++m_lookupsWithoutIndex;
        return scanFor(characters);
    }
    updateIndex();
    const StoredKey key = storedKey(characters);
    const auto first = std::lower_bound(m_keysInOrder.begin(), m_keysInOrder.end(), std::make_pair(key, 0));
    return first != m_keysInOrder.end() && first->first == key ? first->second : 0;
}

QList<int> DiaryTable::FindEntries(const QList<QString>& dateTexts) const {
    QList<int> slots(dateTexts.size(), 0);
    if (m_indexBuilt || m_lookupsWithoutIndex >= LookupsBeforeIndex) {
        for (qsizetype i = 0; i < dateTexts.size(); ++i)
            slots[i] = FindEntry(dateTexts[i]);
        return slots;
    }
    ++m_lookupsWithoutIndex;           // one pass counts as one lookup towards building the index
    QHash<QByteArray, int> keyNumbers; // each key once, however often it is asked for
    QList<int> keyOfText;
    for (const QString& dateText : dateTexts) {
        const QByteArray key = Windows1250::encode(dateText);
        auto number = keyNumbers.constFind(key);
        if (number == keyNumbers.constEnd())
            number = keyNumbers.insert(key, int(keyNumbers.size()));
        keyOfText << *number;
    }
    std::vector<int> slotOfKey(static_cast<size_t>(keyNumbers.size()), 0);
    for (int k = 0; k < SlotCount && m_slots[static_cast<size_t>(k)].isPresent(); ++k) {
        const QByteArrayView key = m_slots[static_cast<size_t>(k)].storedBytes(DiaryField::EntryDate);
        const auto found = keyNumbers.constFind(QByteArray::fromRawData(key.data(), key.size()));
        if (found != keyNumbers.constEnd() && slotOfKey[static_cast<size_t>(*found)] == 0)
            slotOfKey[static_cast<size_t>(*found)] = k + 1;
    }
    for (qsizetype i = 0; i < dateTexts.size(); ++i)
        slots[i] = slotOfKey[static_cast<size_t>(keyOfText[i])];
    return slots;
}

int DiaryTable::slotForSave(const QString& dateText) const {
    const int existing = FindEntry(dateText);
    if (existing != 0)
        return existing;
    const int firstFree = CountEntries() + 1;
    if (firstFree <= SlotCount)
        return firstFree;
    for (int k = 1; k <= SlotCount; ++k)
        if (m_slots[static_cast<size_t>(k - 1)].holdsOnlyDate())
            return k;
    return 0;
}

void DiaryTable::appendRecordBeyondTable(const char* record) {
    m_recordsBeyondTable.append(record, TDiaryEntry::Size);
}

const TDiaryEntry* DiaryTable::entryBeyondTable(const QString& dateText) const {
    const qsizetype at = beyondTableOffset(Windows1250::encode(dateText));
    return at < 0 ? nullptr : reinterpret_cast<const TDiaryEntry*>(m_recordsBeyondTable.constData() + at);
}

void DiaryTable::storeBeyondTable(const TDiaryEntry& entry) {
    const qsizetype at = beyondTableOffset(entry.storedBytes(DiaryField::EntryDate));
    if (at < 0)
        appendRecordBeyondTable(entry.bytes.data());
    else
        std::memcpy(m_recordsBeyondTable.data() + at, entry.bytes.data(), TDiaryEntry::Size);
}

qsizetype DiaryTable::beyondTableOffset(QByteArrayView key) const {
    for (qsizetype at = 0; at + TDiaryEntry::Size <= m_recordsBeyondTable.size(); at += TDiaryEntry::Size) {
        const auto* entry = reinterpret_cast<const TDiaryEntry*>(m_recordsBeyondTable.constData() + at);
        if (entry->storedBytes(DiaryField::EntryDate) == key)
            return at;
    }
    return -1;
}
