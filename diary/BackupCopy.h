#pragma once

// Backup copies of the diary: byte-for-byte copies of dane.ekd in the folder kopie beside the program,
// named by the pupil, with ".ekd" after the name. The restore program lists them and puts one back
// in place of dane.ekd, keeping the diary it replaces as a copy of its own.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "platform/RegionalSettings.h"

namespace Backup {

inline const QString FolderName = QStringLiteral("kopie");
inline const QString Extension = QStringLiteral(".ekd");

// Copies programFolder/dane.ekd to programFolder/kopie/<name>.ekd, replacing a copy of that name and
// creating kopie when it is missing. The name is taken as typed; it may name a file in a sub-folder
// of kopie, but never one outside it. Returns "" when the copy was made, else why it was not (Polish,
// for the pupil).
QString MakeBackupCopy(const QString& programFolder, const QString& name);

// What a diary file holds, as the restore program shows it.
struct DiarySummary {
    QString path;
    QString name; // a copy's name as the pupil typed it (no ".ekd"); the file's name otherwise
    bool exists = false;
    QDateTime modified; // when it was written
    qint64 size = 0;
    bool damaged = false; // not a whole number of records
    int entries = 0;
    QDate first; // the earliest and latest day among the entries' dates, when any can be read
    QDate last;
};

DiarySummary summarize(const QString& path, const RegionalSettings& regional);
// The part of summarize that reads the file's bytes: size, damage, entries and date range.
void summarizeRecords(const QByteArray& bytes, const RegionalSettings& regional, DiarySummary& summary);

// Every copy under kopie, sub-folders included, the newest first.
QList<DiarySummary> listCopies(const QString& programFolder, const RegionalSettings& regional);

// The name of the copy that keeps the diary a restore replaces, taken at `when`.
QString safetyCopyName(const QDateTime& when);

// Puts the copy in place of programFolder/dane.ekd in one step. The diary it replaces is first kept
// as a new copy in kopie (its name returned; "" when there was no diary). Throws FileError; a failed
// replace leaves dane.ekd as it was.
QString RestoreBackupCopy(const QString& programFolder, const QString& copyPath, const QDateTime& when);

} // namespace Backup
