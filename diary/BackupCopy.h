#pragma once

// Backup copies of the diary: byte-for-byte copies of dane.ekd in the folder kopie beside the program,
// named by the pupil, with ".ekd" after the name. The restore program lists them and puts one back
// in place of dane.ekd, keeping the diary it replaces as a copy of its own.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "platform/RegionalSettings.h"

namespace Backup {

inline const QString Extension = QStringLiteral(".ekd");

// Copies programFolder/dane.ekd to programFolder/kopie/<name>.ekd, replacing a copy of that name and
// creating kopie when it is missing. The name is taken as typed; it may name a file in a sub-folder
// of kopie, but never one outside it. Throws FileError with why the copy was not made (Polish, for the
// pupil).
void makeBackupCopy(const QString& programFolder, const QString& name);

// What a diary file holds, as the restore program shows it.
struct DiarySummary {
    QString path;          // for showing; may not name the file when its name is not valid UTF-8
    QByteArray nativePath; // the file's name as the system has it: what opens it
    QString name;          // a copy's name as the pupil typed it (no ".ekd"); the file's name otherwise
    bool exists = false;
    QDateTime modified; // when it was written
    qint64 size = 0;
    bool damaged = false; // not a whole number of records
    int entries = 0;
    QDate first; // the earliest and latest day among the entries' dates, when any can be read
    QDate last;
};

DiarySummary summarize(const QString& path, const RegionalSettings& regional);
DiarySummary summarize(const QByteArray& nativePath, const RegionalSettings& regional);
// The part of summarize that reads the file's bytes: size, damage, entries and date range.
void summarizeRecords(const QByteArray& bytes, const RegionalSettings& regional, DiarySummary& summary);

// Every copy under kopie, sub-folders included, the newest first. A name that is not valid UTF-8 (a
// copy the earlier program named on Windows) is read as Windows-1250 for showing.
QList<DiarySummary> listCopies(const QString& programFolder, const RegionalSettings& regional);

// The name of the copy that keeps the diary a restore replaces, taken at `when`.
QString safetyCopyName(const QDateTime& when);

// Puts the copy in place of programFolder/dane.ekd in one step. The diary it replaces is first kept
// as a new copy in kopie (its name returned; "" when there was no diary). Throws FileError; a failed
// replace leaves dane.ekd as it was.
QString restoreBackupCopy(const QString& programFolder, const QByteArray& copyNativePath,
                          const QDateTime& when);
QString restoreBackupCopy(const QString& programFolder, const QString& copyPath, const QDateTime& when);

} // namespace Backup
