#include <gtest/gtest.h>

#include <QBuffer>

#include "diary/DiaryFile.h"
#include "diary/DiaryTable.h"
#include "platform/Windows1250.h"

namespace {

struct LayoutRow {
    DiaryField field;
    int offset;
    int width; // characters
};

// The record layout of the diary file, as other programs reading the same files expect it.
const LayoutRow Layout[] = {
    {DiaryField::EntryDate, 0, 10},     {DiaryField::TestSubject, 11, 20}, {DiaryField::QuizSubject1, 32, 20},
    {DiaryField::QuizSubject2, 53, 20}, {DiaryField::Subject1, 74, 20},    {DiaryField::Subject2, 95, 20},
    {DiaryField::Subject3, 116, 20},    {DiaryField::Subject4, 137, 20},   {DiaryField::Subject5, 158, 20},
    {DiaryField::Subject6, 179, 20},    {DiaryField::Subject7, 200, 20},   {DiaryField::Subject8, 221, 20},
    {DiaryField::Mark1, 242, 20},       {DiaryField::Mark2, 263, 20},      {DiaryField::Mark3, 284, 20},
    {DiaryField::Mark4, 305, 20},       {DiaryField::Mark5, 326, 20},      {DiaryField::Mark6, 347, 20},
    {DiaryField::Mark7, 368, 20},       {DiaryField::Mark8, 389, 20},      {DiaryField::OtherNote, 410, 255},
};

QByteArray savedBytes(const DiaryTable& table, int entryCount) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeDiaryRecords(buffer, table, entryCount);
    return buffer.data();
}

} // namespace

TEST(DiaryRecord, EveryFieldLandsAtItsOffsetWithItsLengthByte) {
    DiaryTable table;
    TDiaryEntry& entry = table.slot(1);
    for (const LayoutRow& row : Layout) // a distinct text of full width in every field
        entry.setText(row.field, QString(row.width, QChar(u'A' + static_cast<int>(row.field))));

    const QByteArray file = savedBytes(table, 1);
    ASSERT_EQ(file.size(), 666);
    int covered = 0;
    for (const LayoutRow& row : Layout) {
        SCOPED_TRACE(row.offset);
        EXPECT_EQ(static_cast<unsigned char>(file[row.offset]), row.width);
        EXPECT_EQ(file.mid(row.offset + 1, row.width),
                  QByteArray(row.width, char('A' + static_cast<int>(row.field))));
        covered += row.width + 1;
    }
    EXPECT_EQ(covered, 666);
}

TEST(DiaryRecord, ASaveKeepsTheSlotsBytesBehindEachFieldsLength) {
    DiaryTable table;
    TDiaryEntry& entry = table.slot(1);
    entry.bytes.fill('\x5A'); // what an earlier, longer entry left in the slot
    for (const LayoutRow& row : Layout)
        entry.setText(row.field, QStringLiteral("ł"));

    const QByteArray file = savedBytes(table, 1);
    for (const LayoutRow& row : Layout) {
        SCOPED_TRACE(row.offset);
        EXPECT_EQ(file[row.offset], 1);
        EXPECT_EQ(file[row.offset + 1], '\xb3');
        EXPECT_EQ(file.mid(row.offset + 2, row.width - 1), QByteArray(row.width - 1, '\x5A'));
    }
}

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
    table.slot(1).setText(DiaryField::EntryDate, QStringLiteral("2004-03-05"));
    const QByteArray file = savedBytes(table, 1);
    EXPECT_EQ(file.left(11), QByteArray("\x0a"
                                        "2004-03-05"));
    EXPECT_EQ(file.mid(11), QByteArray(655, '\0'));
}
