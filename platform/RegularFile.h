#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

// Data files are only ever regular files (a symbolic link to one counts as one). A FIFO, a device, a
// socket or a folder in a data file's place is treated as a file that cannot be read: it is never
// opened in a way that could block or read forever, and it is never replaced by a save.

// Whether `path` (a link followed) is a regular file.
bool isRegularFile(const QString& path);

// Opens `file` (its name set) the way a data file is opened: only when it is a regular file, never
// waiting for a writer at the other end of a FIFO or for a device. Returns whether it is open; when
// not, errno tells why.
bool openRegularFile(QFile& file, QIODevice::OpenMode mode);
// The same for a path given as the system's bytes, for a name that is not valid UTF-8.
bool openRegularFile(QFile& file, const QByteArray& nativePath, QIODevice::OpenMode mode);

// Reads the whole of an open file into `bytes`; false (and `bytes` empty) when it holds more than
// `limit` bytes or a read fails.
bool readAtMost(QIODevice& in, qint64 limit, QByteArray& bytes);
