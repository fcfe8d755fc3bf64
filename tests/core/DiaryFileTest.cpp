#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "diary/DiaryFile.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

class DiaryFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("dane.ekd"));
    DiaryTable table;

    void setText(int k, DiaryField field, const QString& text) {
        table.edit(k, [&](TDiaryEntry& entry) { entry.setText(field, text); });
    }
};

QByteArray records(int count, int firstDay = 1) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += diaryRecord(QStringLiteral("k%1").arg(firstDay + i));
    return bytes;
}

} // namespace

TEST_F(DiaryFileTest, MissingFileReportsAndLeavesTheTableEmpty) {
    EXPECT_FALSE(ReadDiaryFile(path, table));
    EXPECT_EQ(table.CountEntries(), 0);
    setText(1, DiaryField::EntryDate, QStringLiteral("2004-03-05"));
    WriteDiaryFile(path, table, 1);
    EXPECT_EQ(readFileBytes(path), diaryRecord(QStringLiteral("2004-03-05")));
}

TEST_F(DiaryFileTest, DamagedFilesAreReadAsFarAsTheyHoldWholeRecords) {
    const struct {
        const char* name;
        QByteArray content;
        int entries;
    } cases[] = {
        {"empty file", QByteArray(), 0},
        {"1000 bytes", diaryRecord(QStringLiteral("2004-03-05")) + QByteArray(334, 'x'), 1},
        {"665 bytes", diaryRecord(QStringLiteral("2004-03-05")).left(665), 0},
        {"two records", records(2), 2},
        // the reader takes 64 records at a time
        {"65 records", records(65), 65},
        {"64 records and a cut-off one", records(64) + records(1, 65).left(300), 64},
        {"128 records and a cut-off one", records(128) + records(1, 129).left(665), 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiaryTable fresh;
        writeFileBytes(path, c.content);
        EXPECT_TRUE(ReadDiaryFile(path, fresh));
        EXPECT_EQ(fresh.CountEntries(), c.entries);
        WriteDiaryFile(path, fresh, fresh.CountEntries());
        EXPECT_EQ(readFileBytes(path).size(), 666 * c.entries);
    }
}

TEST_F(DiaryFileTest, LengthBytesAboveTheWidthsAreReadAsTheFullWidth) {
    QByteArray record = diaryRecord(QStringLiteral("2004-03-05"));
    record[11] = char(200); // test subject: 20 characters at most
    record.replace(12, 20, QByteArray(20, 'S'));
    record[410] = char(255); // the note may hold all 255
    record[0] = char(255);   // a key of 255 characters is read as its first 10
    writeFileBytes(path, record);
    ASSERT_TRUE(ReadDiaryFile(path, table));
    EXPECT_EQ(table.slot(1).text(DiaryField::TestSubject), QString(20, QLatin1Char('S')));
    EXPECT_EQ(table.slot(1).text(DiaryField::OtherNote).size(), 255);
    EXPECT_EQ(table.FindEntry(QStringLiteral("2004-03-05")), 1);
}

TEST_F(DiaryFileTest, RecordsBehindAnEmptyDateAreKeptAndWrittenBack) {
    const QByteArray emptyDate = diaryRecord(QString(), QStringLiteral("lost subject"));
    writeFileBytes(path, records(1, 1) + emptyDate + records(2, 2));
    ASSERT_TRUE(ReadDiaryFile(path, table));
    EXPECT_EQ(table.CountEntries(), 3);
    EXPECT_EQ(table.FindEntry(QStringLiteral("k3")), 3);
    WriteDiaryFile(path, table, table.CountEntries());
    EXPECT_EQ(readFileBytes(path), records(3, 1));
}

TEST_F(DiaryFileTest, RecordsBeyond3001AreKeptByteForByte) {
    QByteArray tail = records(2, 5000);
    tail[700] = '\x7F'; // bytes after a length are kept as they stand
    const QByteArray content = records(DiaryTable::SlotCount) + tail;
    writeFileBytes(path, content);
    ASSERT_TRUE(ReadDiaryFile(path, table));
    EXPECT_EQ(table.CountEntries(), DiaryTable::SlotCount);
    EXPECT_EQ(table.FindEntry(QStringLiteral("k5000")), 0);
    setText(1, DiaryField::TestSubject, QStringLiteral("Fizyka"));
    WriteDiaryFile(path, table, table.CountEntries());
    const QByteArray written = readFileBytes(path);
    EXPECT_EQ(written.size(), content.size());
    EXPECT_EQ(written.right(tail.size()), tail);
    EXPECT_EQ(written.mid(12, 6), QByteArray("Fizyka"));
}

TEST_F(DiaryFileTest, ADirectoryWhereTheFileShouldBeIsReportedAndLeftAlone) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dane.ekd")));
    EXPECT_FALSE(ReadDiaryFile(path, table));
    setText(1, DiaryField::EntryDate, QStringLiteral("2004-03-05"));
    EXPECT_THROW(WriteDiaryFile(path, table, 1), FileError);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(DiaryFileTest, AWriteProtectedFileIsReadButNeverReplaced) {
    const QByteArray content = records(2);
    writeFileBytes(path, content);
    WriteProtection protection(path);
    EXPECT_FALSE(ReadDiaryFile(path, table)); // the user is told
    EXPECT_EQ(table.CountEntries(), 2);       // and sees the entries all the same
    setText(3, DiaryField::EntryDate, QStringLiteral("2004-03-05"));
    try {
        WriteDiaryFile(path, table, 3);
        ADD_FAILURE() << "a write-protected diary was replaced";
    } catch (const FileError& error) {
        EXPECT_FALSE(error.systemText().isEmpty());
    }
    EXPECT_EQ(readFileBytes(path), content);
}

TEST_F(DiaryFileTest, AFolderThatTakesNoNewFileLeavesTheDiaryAsItWas) {
    const QByteArray content = records(1);
    writeFileBytes(path, content);
    makeWritableForAnyone(path);
    ASSERT_TRUE(ReadDiaryFile(path, table));
    setText(2, DiaryField::EntryDate, QStringLiteral("2004-03-05"));
    {
        WriteProtection protection(path, WriteProtection::Folder);
        // the diary itself could be rewritten in place, but a failure half-way would then cut it
        EXPECT_THROW(WriteDiaryFile(path, table, 2), FileError);
    }
    EXPECT_EQ(readFileBytes(path), content);
}

TEST_F(DiaryFileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const QByteArray content = records(1);
    writeFileBytes(path, content);
    ASSERT_TRUE(ReadDiaryFile(path, table));
    for (int k = 2; k <= 4; ++k)
        setText(k, DiaryField::EntryDate, QStringLiteral("new%1").arg(k));
    {
        FileSizeLimit limit(1000); // the new file stops growing inside its second record
        EXPECT_THROW(WriteDiaryFile(path, table, 4), FileError);
    }
    EXPECT_EQ(readFileBytes(path), content);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("dane.ekd")});
}

// dane.ekd as a link: to a regular file elsewhere (a diary kept in a synced folder), the save goes
// through the link and the link stays; to anything else (a FIFO standing in for a device), nothing
// is replaced and the failure names the file.
TEST_F(DiaryFileTest, ASaveThroughALinkReplacesOnlyARegularTarget) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("dziennik.ekd"));
    writeFileBytes(target, records(1));
    ASSERT_TRUE(QFile::link(target, path));
    ASSERT_TRUE(ReadDiaryFile(path, table));
    setText(2, DiaryField::EntryDate, QStringLiteral("2004-03-05"));
    WriteDiaryFile(path, table, 2);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
    EXPECT_EQ(readFileBytes(target).size(), 2 * TDiaryEntry::Size);
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files).size(), 1); // no temporary file left

    const QString fifo = elsewhere.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(fifo, path));
    EXPECT_FALSE(ReadDiaryFile(path, table)); // not opened: there is no writer, it would wait for one
    try {
        WriteDiaryFile(path, table, 2);
        ADD_FAILURE() << "a link to a FIFO was saved through";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemText(), QStringLiteral("dane.ekd: nie jest zwykłym plikiem"));
    }
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

// A file far bigger than any diary (here sparse, so the test costs no disk) is refused before a byte
// of it is read, by the window's reader and the read-only one alike, and never replaced.
TEST_F(DiaryFileTest, AFileBiggerThanAnyDiaryIsRefusedUnreadAndNeverReplaced) {
    writeFileBytes(path, records(1));
    for (const qint64 size : {MaxDiaryFileBytes + 1, qint64(20) * 1024 * 1024 * 1024}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), size), 0);
        DiaryTable window;
        errno = 0;
        EXPECT_FALSE(ReadDiaryFile(path, window));
        EXPECT_EQ(errno, EFBIG);
        EXPECT_EQ(window.CountEntries(), 0);
        DiaryTable exported;
        EXPECT_FALSE(readDiaryFileOnly(path, exported));
        EXPECT_EQ(errno, EFBIG);
        setText(1, DiaryField::EntryDate, QStringLiteral("2004-03-05"));
        try {
            WriteDiaryFile(path, table, 1);
            ADD_FAILURE() << "a file too big for a diary was replaced";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.reason().contains(QStringLiteral("dziennik nigdy nie jest większy niż 64 MB")))
                << error.reason().toStdString();
        }
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
}

// The exports and the reminder show what the window shows: the table, and nothing of the records
// past it, which they therefore do not read.
TEST_F(DiaryFileTest, AReadOnlyReaderEndsAtAFullTable) {
    writeFileBytes(path, records(DiaryTable::SlotCount) + records(3, 5000));
    ASSERT_TRUE(readDiaryFileOnly(path, table));
    EXPECT_EQ(table.CountEntries(), DiaryTable::SlotCount);
    EXPECT_TRUE(table.recordsBeyondTable().isEmpty());
}
