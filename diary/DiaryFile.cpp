#include "diary/DiaryFile.h"

#include <cstring>

#include <QFile>

#include "platform/AtomicFile.h"

bool readDiaryRecords(QIODevice& in, DiaryTable& table) {
    int nextSlot = table.CountEntries() + 1;
    char record[TDiaryEntry::Size];
    for (;;) {
        const qint64 got = in.read(record, TDiaryEntry::Size);
        if (got < 0)
            return false;
        if (got < TDiaryEntry::Size)
            return true;
        if (record[0] == 0)
            continue;
        if (nextSlot <= DiaryTable::SlotCount)
            std::memcpy(table.slot(nextSlot++).bytes.data(), record, TDiaryEntry::Size);
        else
            table.appendRecordBeyondTable(record);
    }
}

void writeDiaryRecords(QIODevice& out, const DiaryTable& table, int entryCount) {
    writeAllBytes(out, table.recordBytes(entryCount));
    if (!table.recordsBeyondTable().isEmpty())
        writeAllBytes(out, table.recordsBeyondTable());
}

bool ReadDiaryFile(const QString& path, DiaryTable& table) {
    QFile file(path);
    bool writable = false;
    if (!openDataFileForReading(file, writable))
        return false;
    return readDiaryRecords(file, table) && writable;
}

void WriteDiaryFile(const QString& path, const DiaryTable& table, int entryCount) {
    replaceFileAtomically(path, [&](QIODevice& out) { writeDiaryRecords(out, table, entryCount); });
}
