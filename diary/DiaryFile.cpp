#include "diary/DiaryFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"

namespace {

// Fills the buffer from the device as far as it goes; fewer bytes only at the end of the file, -1 on
// a read error.
qint64 readFully(QIODevice& in, char* buffer, qint64 size) {
    qint64 filled = 0;
    while (filled < size) {
        const qint64 got = in.read(buffer + filled, size - filled);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

} // namespace

QString diaryTooBigText(qint64 size) {
    return QStringLiteral("plik ma %1 MB, a dziennik nigdy nie jest większy niż %2 MB; Vardel go nie "
                          "odczyta ani nie zastąpi")
        .arg((size + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(MaxDiaryFileBytes / (1024 * 1024));
}

bool readDiaryRecords(QIODevice& in, DiaryTable& table, bool keepBeyondTable) {
    if (!in.isSequential() && in.size() > MaxDiaryFileBytes) {
        errno = EFBIG;
        return false;
    }
    // Before the table is first looked at: a page once read is no longer given as a huge page.
    if (!in.isSequential())
        table.expectRecords(in.size() / TDiaryEntry::Size);
    qint64 total = 0;
    int nextSlot = table.CountEntries() + 1;
    // Many records per read: a full diary is read in a few dozen calls instead of three thousand.
    constexpr qint64 RecordsPerRead = 64;
    std::vector<char> buffer(static_cast<size_t>(RecordsPerRead * TDiaryEntry::Size));
    for (;;) {
        const qint64 got = readFully(in, buffer.data(), qint64(buffer.size()));
        if (got < 0)
            return false;
        total += got;
        if (total > MaxDiaryFileBytes) { // a file that grew while it was read
            errno = EFBIG;
            return false;
        }
        const qint64 wholeRecords = got / TDiaryEntry::Size; // a cut-off last record is left out
        for (qint64 i = 0; i < wholeRecords; ++i) {
            const char* record = buffer.data() + i * TDiaryEntry::Size;
            if (record[0] == 0)
                continue;
            if (nextSlot <= DiaryTable::SlotCount)
                table.edit(nextSlot++, [record](TDiaryEntry& entry) {
                    std::memcpy(entry.bytes.data(), record, TDiaryEntry::Size);
                });
            else if (keepBeyondTable)
                table.appendRecordBeyondTable(record);
            else
                return true;
        }
        if (got < qint64(buffer.size()))
            return true;
    }
}

void writeDiaryRecords(QIODevice& out, const DiaryTable& table, int entryCount) {
    writeAllBytes(out, table.recordBytes(entryCount));
    if (!table.recordsBeyondTable().isEmpty())
        writeAllBytes(out, table.recordsBeyondTable());
}

bool ReadDiaryFile(const QString& path, DiaryTable& table) {
    return readDataFile(path, [&](QIODevice& file) { return readDiaryRecords(file, table); });
}

bool readDiaryFileOnly(const QString& path, DiaryTable& table) {
    QFile file(path);
    if (!openRegularFile(file, QIODevice::ReadOnly))
        return false;
    errno = 0;
    const bool read = readDiaryRecords(file, table, false);
    if (!read && errno == 0)
        errno = EIO;
    return read;
}

void WriteDiaryFile(const QString& path, const DiaryTable& table, int entryCount) {
    if (QFileInfo(path).size() > MaxDiaryFileBytes)
        throw FileError(QFileInfo(path).fileName(), diaryTooBigText(QFileInfo(path).size()));
    replaceFileAtomically(path, [&](QIODevice& out) { writeDiaryRecords(out, table, entryCount); });
}
