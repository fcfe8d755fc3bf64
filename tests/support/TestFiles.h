#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include "diary/DiaryEntry.h"
#include "support/QtPrinting.h"

QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// One 666-byte record with the given date key and test subject, every other field empty.
QByteArray diaryRecord(const QString& key, const QString& testSubject = QString());

// The 840 bytes of a lesson plan with the given subjects in the given slots, every other slot empty.
QByteArray planRecord(const QList<std::pair<int, QString>>& subjects = {});

// Lets whoever runs the test, root acting as "nobody" included, read and write the file.
void makeWritableForAnyone(const QString& path);

// Takes write permission away from a file (its folder then open to anyone), or from the folder it
// stands in, while it lives. Root may write anything, so a test that runs as root acts as the
// unprivileged user "nobody" meanwhile.
class WriteProtection {
public:
    enum Scope { File, Folder };
    explicit WriteProtection(const QString& path, Scope scope = File);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

private:
    QString m_folder;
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
