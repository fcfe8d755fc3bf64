#pragma once

#include <QByteArray>
#include <QString>

#include "homework/HomeworkItem.h"

// How a file stood when it was read. Another program that replaces it (a new inode) or writes it
// again (its size or modification time) is noticed; the folder compares the bytes as well, for a
// write within the clock's resolution that kept the size.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// One homework file as Vardel read (or last wrote) it: its name in the folder, the item, and the text
// with its stamp, kept to notice a change made by another program, to merge against and to edit in
// place when the item is written again.
struct HomeworkFile {
    QString fileName; // "abc123.ics"
    HomeworkItem item;
    QByteArray text;
    FileStamp stamp;
};

// What the folder holds under one name, looked at without following a symbolic link.
struct FolderEntry {
    enum Kind {
        Text,      // a regular file, read whole
        Missing,   // nothing under the name
        LeftAlone, // something Vardel does not read: `reason` says what
    };
    Kind kind = Missing;
    QByteArray bytes;
    FileStamp stamp;
    QString reason; // short, Polish

    // Reads the entry `fileName` of `folder`: only a regular file, and only when it holds at most
    // `limit` bytes. Never throws.
    static FolderEntry read(const QString& folder, const QString& fileName, qint64 limit);
    // The same for the entry `name` (the system's bytes) of the folder open as `folderDescriptor`.
    static FolderEntry read(int folderDescriptor, const QByteArray& name, qint64 limit);
};
