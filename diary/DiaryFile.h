#pragma once

#include <QIODevice>
#include <QString>

#include "diary/DiaryTable.h"

// The diary file: whole 666-byte records in slot order, no header. Records without a date are
// skipped, records that do not fit the table are kept aside for the next write, and trailing bytes
// that do not make a whole record are ignored. Returns false on a read error or a file bigger than
// MaxDiaryFileBytes (errno EFBIG); what was read before it stays in the table. A reader that never
// writes the file back (`keepBeyondTable` false) stops at a full table, since nothing past it is shown.
bool readDiaryRecords(QIODevice& in, DiaryTable& table, bool keepBeyondTable = true);

// The largest diary file the program reads or replaces: 64 MiB, about 100,000 records, more than
// thirty times a full table. A pupil cannot write anything near it (a day past a full table is stored
// only when each of the 3001 slots holds text); a bigger file is not a diary, or is damaged, and is
// refused before any of it is read.
constexpr qint64 MaxDiaryFileBytes = qint64(64) * 1024 * 1024;
// Why a diary file of `size` bytes is refused, for a message ("plik ma 20480 MB, a dziennik …").
QString diaryTooBigText(qint64 size);

// Writes slots 1..entryCount, then the records kept aside. Throws FileError.
void writeDiaryRecords(QIODevice& out, const DiaryTable& table, int entryCount);

// Fills the table from the file at start-up. Returns false when the file is missing, cannot be
// read, is bigger than MaxDiaryFileBytes (errno EFBIG), or cannot be written later (write-protected):
// the program then tells the user. A
// write-protected file is still read, so its entries are shown and never overwritten.
bool ReadDiaryFile(const QString& path, DiaryTable& table);

// Fills the table from the file for a reader that never writes it (the exports, the reminder): only
// reading is asked for, so a write-protected file reads as any other, and reading ends at a full table.
// False when the file is missing, is not a regular file, is bigger than MaxDiaryFileBytes or cannot be
// read; errno then tells why (EFBIG for a file too big).
bool readDiaryFileOnly(const QString& path, DiaryTable& table);

// Replaces the file with slots 1..entryCount (and the records kept aside) in one step: the old file
// stays whole when anything fails. A write-protected file is not replaced, nor one bigger than
// MaxDiaryFileBytes (one the program refused to read). Throws FileError.
void WriteDiaryFile(const QString& path, const DiaryTable& table, int entryCount);
