#pragma once

#include <QIODevice>
#include <QString>

#include "diary/DiaryTable.h"

// The diary file: whole 666-byte records in slot order, no header. Records without a date are
// skipped, records that do not fit the table are kept aside for the next write, and trailing bytes
// that do not make a whole record are ignored. Returns false on a read error; what was read before
// it stays in the table.
bool readDiaryRecords(QIODevice& in, DiaryTable& table);

// Writes slots 1..entryCount, then the records kept aside. Throws FileError.
void writeDiaryRecords(QIODevice& out, const DiaryTable& table, int entryCount);

// Fills the table from the file at start-up. Returns false when the file is missing, cannot be
// read, or cannot be written later (write-protected): the program then tells the user. A
// write-protected file is still read, so its entries are shown and never overwritten.
bool ReadDiaryFile(const QString& path, DiaryTable& table);

// Fills the table from the file for a reader that never writes it (the exports): only reading is
// asked for, so a write-protected file reads as any other. False when the file is missing, is not a
// regular file or cannot be read; errno then tells why.
bool readDiaryFileOnly(const QString& path, DiaryTable& table);

// Replaces the file with slots 1..entryCount (and the records kept aside) in one step: the old file
// stays whole when anything fails. A write-protected file is not replaced. Throws FileError.
void WriteDiaryFile(const QString& path, const DiaryTable& table, int entryCount);
