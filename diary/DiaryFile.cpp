#include "diary/DiaryFile.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/FileError.h"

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
    QByteArray content;
    content.reserve(qsizetype(entryCount) * TDiaryEntry::Size + table.recordsBeyondTable().size());
    for (int k = 1; k <= entryCount; ++k)
        content.append(table.slot(k).bytes.data(), TDiaryEntry::Size);
    content.append(table.recordsBeyondTable());
    // Qt reports a write that stopped half-way (disk full, file too large) only by its short count;
    // the system's reason is then still in errno.
    errno = 0;
    if (out.write(content) != content.size())
        throw FileError(errno != 0 ? qt_error_string(errno) : out.errorString());
}

bool ReadDiaryFile(const QString& path, DiaryTable& table) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    const bool writable = file.open(QIODevice::ReadWrite);
    if (!writable && !file.open(QIODevice::ReadOnly))
        return false;
    return readDiaryRecords(file, table) && writable;
}

void WriteDiaryFile(const QString& path, const DiaryTable& table, int entryCount) {
    if (QFileInfo::exists(path)) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadWrite))
            throw FileError(existing.errorString());
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in the count that write() returns instead of being
    // lost in a flush that Qt counts as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(file.errorString());
    writeDiaryRecords(file, table, entryCount);
    if (!file.commit())
        throw FileError(file.errorString());
}
