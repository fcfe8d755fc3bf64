#pragma once

#include <functional>

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>

// Writes all of `bytes` or throws FileError with the system's text. Qt reports a write that stopped
// half-way (disk full, file too large) only by its short count; the reason is then still in errno.
void writeAllBytes(QIODevice& out, QByteArrayView bytes);

// Replaces the file at `path` with what `writeContent` writes, in one step: a temporary file in the
// same folder is written, flushed to disk and renamed over the old one, so the old file stays whole
// when anything fails. The new file keeps the old one's permissions. A symbolic link to a regular file
// is saved through: its target is replaced and the link stays. A write-protected file, and anything
// that is not a regular file, is not replaced. Throws FileError with the file's name before the
// reason in Polish ("dane.ekd: Brak uprawnień").
//
// A copy the program makes again from its own data whenever it differs (the tests' calendar folder,
// rebuilt from the diary at every start) need not wait for the disk: `Durability::Copy` leaves out the
// flush, the replace staying one step.
enum class Durability { Flushed, Copy };
void replaceFileAtomically(const QString& path, const std::function<void(QIODevice&)>& writeContent,
                           Durability durability = Durability::Flushed);
// The same for a path given as the system's bytes, which need not be valid UTF-8.
void replaceFileAtomically(const QByteArray& nativePath, const std::function<void(QIODevice&)>& writeContent,
                           Durability durability = Durability::Flushed);

// What a chain of symbolic links at `nativePath` finally points to; the path itself when it is no
// link. A link going round ends after a few dozen steps at a path that cannot be opened.
QByteArray finalLinkTarget(const QByteArray& nativePath);

// The folder part of a path as the system's bytes: "." for a bare name, "/" at the root.
QByteArray nativeFolderOf(const QByteArray& nativePath);

// Opens an existing data file (a regular file only, see RegularFile.h) the way the program's readers
// do: for reading and writing, so that a write-protected file is noticed, and when that is refused, for
// reading only. Returns whether the file is open; `writable` tells which way.
bool openDataFileForReading(QFile& file, bool& writable);
// Reads the data file at `path` with `read` (openDataFileForReading): true when it opens, `read` takes
// it and it may be written; a write-protected file is still read, and reported as not read.
bool readDataFile(const QString& path, const std::function<bool(QIODevice&)>& read);
