#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/MergeCommand.h"
#include "homework/HomeworkCalendarText.h"
#include "support/TestFiles.h"

namespace {

const QDateTime Now(QDate(2026, 9, 15), QTime(7, 0), Qt::UTC);

QByteArray itemText(const char* text, const QDateTime& modified, bool done) {
    HomeworkItem item;
    item.uid = QStringLiteral("vardel-00000000000000000000000000000001");
    item.subject = QStringLiteral("Polski");
    item.text = QString::fromUtf8(text);
    item.due = QDate(2026, 9, 16);
    item.done = done;
    item.completed = done ? modified : QDateTime();
    item.lastModified = modified;
    return HomeworkCalendarText::write(item, {}, modified);
}

} // namespace

// The sync tool's two copies become one item in both files: the later text, the other kept in the
// description, the tick kept.
TEST(MergeCommand, BothFilesGetTheMergedItem) {
    QTemporaryDir folder;
    const QString ours = folder.filePath(QStringLiteral("zadania_lokalne"));
    const QString theirs = folder.filePath(QStringLiteral("zadania serwer"));
    writeFileBytes(ours,
                   itemText("wypracowanie", QDateTime(QDate(2026, 9, 14), QTime(18, 0), Qt::UTC), true));
    writeFileBytes(theirs, itemText("wypracowanie o zimie",
                                    QDateTime(QDate(2026, 9, 14), QTime(19, 0), Qt::UTC), false));
    const CommandResult result = mergeHomeworkFiles(ours, theirs, Now);
    EXPECT_EQ(result.status, ExitDone);
    EXPECT_EQ(result.message, QString());
    const QByteArray merged = readFileBytes(ours);
    EXPECT_EQ(readFileBytes(theirs), merged);
    const HomeworkCalendarText::Reading reading = HomeworkCalendarText::read(merged);
    ASSERT_TRUE(reading.isItem);
    EXPECT_EQ(reading.item.text, QStringLiteral("wypracowanie o zimie"));
    EXPECT_EQ(reading.item.description, QStringLiteral("Tekst z drugiej kopii: wypracowanie"));
    EXPECT_TRUE(reading.item.done);
}

// Whatever cannot be merged leaves both files as they were, with the reason and status 1.
TEST(MergeCommand, WhatCannotBeMergedIsLeftAsItWas) {
    QTemporaryDir folder;
    const QString item = folder.filePath(QStringLiteral("a.ics"));
    const QString other = folder.filePath(QStringLiteral("b.ics"));
    const QByteArray itemBytes = itemText("wypracowanie", Now, false);
    const struct {
        const char* what;
        QByteArray otherBytes; // empty: no file
        const char* reason;
    } cases[] = {
        {"no item", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", "druga kopia nie jest zadaniem"},
        {"another item", QByteArray(itemBytes).replace("00000001", "00000002"), "kopie są różnymi zadaniami"},
        {"no file", QByteArray(), "b.ics"},
        {"too big", QByteArray(70 * 1024, 'x'), "plik jest za duży"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(item, itemBytes);
        QFile::remove(other);
        if (!c.otherBytes.isEmpty())
            writeFileBytes(other, c.otherBytes);
        const CommandResult result = mergeHomeworkFiles(item, other, Now);
        EXPECT_EQ(result.status, ExitFailed);
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.reason))) << result.message.toStdString();
        EXPECT_EQ(readFileBytes(item), itemBytes);
        if (!c.otherBytes.isEmpty())
            EXPECT_EQ(readFileBytes(other), c.otherBytes);
    }
}
