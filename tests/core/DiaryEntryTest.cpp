#include <gtest/gtest.h>

#include <QBuffer>

#include "diary/DiaryFile.h"

TEST(DiaryRecord, TextsAreCutToTheirWidthInStoredBytes) {
    TDiaryEntry entry;
    entry.setText(DiaryField::Subject3, QStringLiteral("Wychowanie fizyczne ćwiczenia")); // 29 characters
    EXPECT_EQ(entry.text(DiaryField::Subject3), QStringLiteral("Wychowanie fizyczne "));
    entry.setText(DiaryField::OtherNote, QString(300, QLatin1Char('n')));
    EXPECT_EQ(entry.text(DiaryField::OtherNote).size(), 255);
    entry.setText(DiaryField::EntryDate, QStringLiteral("2004-03-05 extra"));
    EXPECT_EQ(entry.text(DiaryField::EntryDate), QStringLiteral("2004-03-05"));
}

TEST(DiaryRecord, AnEmptyDayIsStillAnEntry) {
    DiaryTable table;
    table.edit(
        1, [](TDiaryEntry& entry) { entry.setText(DiaryField::EntryDate, QStringLiteral("2004-03-05")); });
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeDiaryRecords(buffer, table, 1);
    const QByteArray file = buffer.data();
    EXPECT_EQ(file.left(11), QByteArray("\x0a"
                                        "2004-03-05"));
    EXPECT_EQ(file.mid(11), QByteArray(655, '\0'));
}
