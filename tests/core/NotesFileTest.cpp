/*
 * Checks how the notes travel between a Windows-1250 file and the text of the pad. Reading turns
 * each kind of line break into CR LF and empties the text when it fails; writing encodes the text
 * again, and throws FileError without touching the old file when it cannot finish. Most checks go
 * through a file in a temporary folder, while the device versions of reading and writing are run
 * on a buffer and on a device that fails.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include "diary/NotesFile.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

// Each test gets a new fixture and so a folder of its own. The folder must be declared before the
// path, whose initializer already uses it.
class NotesFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Notatki.ekd"));
};

// A device whose every read fails, as a disk error would.
class FailingDevice : public QIODevice {
public:
    // Opened at once, so that a read gets as far as readData instead of being turned away by a
    // closed device.
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

// What a file holds, what the pad gets from it and what is written back from that text.
TEST_F(NotesFileTest, FilesLoadWithCrLfBreaksAndAreWrittenBackInWindows1250) {
    // A CR directly followed by LF is one break, but LF followed by CR is two. In "mixed breaks"
    // that gives four breaks before the x and two after it. The case with NUL passes its length of
    // 7, as the bytes would otherwise end at the NUL.
    const struct {
        const char* name;
        QByteArray file;
        QString text;
        QByteArray written;
    } cases[] = {
        {"0 bytes", QByteArray(), QString(), QByteArray()},
        {"lone LF", "a\nb\n", QStringLiteral("a\r\nb\r\n"), "a\r\nb\r\n"},
        {"lone CR", "a\rb", QStringLiteral("a\r\nb"), "a\r\nb"},
        {"mixed breaks", "\r\r\n\n\rx\n\r", QStringLiteral("\r\n\r\n\r\n\r\nx\r\n\r\n"),
         "\r\n\r\n\r\n\r\nx\r\n\r\n"},
        {"no break at the end", "one\r\ntwo", QStringLiteral("one\r\ntwo"), "one\r\ntwo"},
        {"Polish letters", "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 \xa3\xd3\x8c\x8f",
         QStringLiteral("Zażółć gęślą jaźń ŁÓŚŹ"),
         "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 \xa3\xd3\x8c\x8f"},
        {"control bytes and NUL", QByteArray("a\0b\x01\x1f\t\x7f", 7),
         QString::fromUtf16(u"a\0b\x01\x1f\t\x7f", 7), QByteArray("a\0b\x01\x1f\t\x7f", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(path, c.file);
        // Filled beforehand, so that the empty file passes only if reading replaces the text.
        QString text = QStringLiteral("old");
        ASSERT_TRUE(readNotesFile(path, text));
        EXPECT_EQ(text, c.text);
        writeNotesFile(path, text);
        EXPECT_EQ(readFileBytes(path), c.written);
    }
}

TEST_F(NotesFileTest, TextsTheCodePageCannotHoldAreWrittenWithQuestionMarksAndCrLf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeNotes(buffer, QStringLiteral("€ ok\n日本"));
    // The euro sign has a place in Windows-1250, byte 0x80; the two Japanese characters have none
    // and become one question mark each.
    EXPECT_EQ(buffer.data(), QByteArray("\x80 ok\r\n??"));
}

TEST_F(NotesFileTest, WhatCannotBeReadGivesAnEmptyText) {
    QString text = QStringLiteral("old");
    EXPECT_FALSE(readNotesFile(path, text)) << "missing file";
    EXPECT_TRUE(text.isEmpty());

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Notatki.ekd")));
    text = QStringLiteral("old");
    EXPECT_FALSE(readNotesFile(path, text)) << "a directory in its place";
    EXPECT_TRUE(text.isEmpty());

    FailingDevice device;
    text = QStringLiteral("old");
    EXPECT_FALSE(readNotes(device, text)) << "read error";
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(NotesFileTest, AFailedWriteLeavesTheOldFileByteForByte) {
    const QByteArray old = "stare notatki\r\n";
    writeFileBytes(path, old);
    {
        // The new text needs 100000 bytes, far beyond the limit, so the write fails on size. The
        // inner scope ends the limit before the file is compared.
        FileSizeLimit limit(4096);
        EXPECT_THROW(writeNotesFile(path, QString(100000, QLatin1Char('x'))), FileError);
    }
    EXPECT_EQ(readFileBytes(path), old);
    {
        WriteProtection protection(path, WriteProtection::Folder);
        EXPECT_THROW(writeNotesFile(path, QStringLiteral("nowe")), FileError);
    }
    EXPECT_EQ(readFileBytes(path), old);
}

TEST_F(NotesFileTest, AMegabyteFileRoundTrips) {
    QByteArray file;
    // Every line carries its own offset, so a lost, repeated or swapped piece would show. The
    // breaks are CR LF already, which is why the bytes can come back unchanged.
    while (file.size() < 1024 * 1024)
        file += "Wiersz notatek numer " + QByteArray::number(file.size()) + " \xb9\xea\r\n";
    writeFileBytes(path, file);
    QString text;
    ASSERT_TRUE(readNotesFile(path, text));
    writeNotesFile(path, text);
    EXPECT_EQ(readFileBytes(path), file);
}
