#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <QByteArray>
#include <QString>

#include "diary/DiaryEntry.h"

QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// One 666-byte record with the given date key and test subject, every other field empty.
QByteArray diaryRecord(const QString& key, const QString& testSubject = QString());

// Makes a file read-only for the rest of the test. Root may write any file, so while this lives a
// test that runs as root acts as the unprivileged user "nobody"; the file's folder is opened to
// everyone for that.
class WriteProtection {
public:
    explicit WriteProtection(const QString& path);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

private:
    bool m_droppedRoot = false;
};

// Lets no file grow past `bytes` while it lives, so that a write fails half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
};
