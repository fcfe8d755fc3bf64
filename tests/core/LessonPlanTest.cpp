/*
 * Checks the lesson plan's fixed 840-byte record and the file that stores it. A plan has 40 slots
 * of 21 bytes, a length byte followed by room for 20 characters, and the first tests work on those
 * bytes in memory through setText, text and readLessonPlan. The later ones go through readPlanFile
 * and writePlanFile, which deal with files that are missing, damaged or protected. A read reports
 * by its result, a failed save by FileError.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "diary/LessonPlan.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

class LessonPlanTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Built from folder, which therefore has to be declared before it: members are initialised in
    // the order of their declaration.
    QString path = folder.filePath(QStringLiteral("plan.ekd"));
    TLessonPlan plan;
};

QByteArray planBytes(const TLessonPlan& plan) {
    // The size is passed explicitly because the record is full of zero bytes, at which a copy
    // without a length would stop.
    return QByteArray(plan.bytes.data(), TLessonPlan::Size);
}

// The bytes of a plan holding one subject only, in the slot given.
QByteArray planBytesWith(int slot, const QString& subject) {
    TLessonPlan plan;
    plan.setText(slot, subject);
    return planBytes(plan);
}

} // namespace

// The slot is day * 8 + lesson - 1 and its offset slot * 21. Friday's eighth lesson gives 4 * 8 +
// 8 - 1 = 39 and 39 * 21 = 819.
TEST(LessonPlan, EachBoxHasItsSlotAndOffset) {
    const struct {
        int day; // 0 = Monday
        int lesson;
        int slot;
        int lengthOffset;
    } cases[] = {
        {0, 1, 0, 0},    {0, 8, 7, 147},  {1, 1, 8, 168},  {2, 1, 16, 336},
        {3, 1, 24, 504}, {4, 1, 32, 672}, {4, 8, 39, 819},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(TLessonPlan::slotOf(c.day, c.lesson), c.slot);
        const QByteArray bytes = planBytesWith(c.slot, QStringLiteral("Fizyka"));
        // The literal is split after \x06 because "F" is a hexadecimal digit too and would
        // otherwise be taken into the escape.
        EXPECT_EQ(bytes.mid(c.lengthOffset, 7), QByteArray("\x06"
                                                           "Fizyka"));
        // nothing else in the record changed
        EXPECT_EQ(bytes.count('\0'), TLessonPlan::Size - 7);
    }
}

TEST(LessonPlan, SubjectsAreCutToTwentyStoredCharactersAndTheBytesBehindStay) {
    TLessonPlan plan;
    const QString polish20 = QStringLiteral("Język polski, ćwicz."); // 20 characters
    ASSERT_EQ(polish20.size(), 20);
    plan.setText(3, polish20);
    EXPECT_EQ(plan.text(3), polish20);
    // \x14 is the length 20, and \xea is "ę" as one Windows-1250 byte: the limit counts stored
    // bytes, one for each character here.
    EXPECT_EQ(planBytes(plan).mid(TLessonPlan::slotOffset(3), 3), QByteArray("\x14J\xea"));

    plan.setText(4, QStringLiteral("Wychowanie fizyczne i sport"));
    // The cut falls right after the blank in "fizyczne ", and that blank stays part of the
    // subject.
    EXPECT_EQ(plan.text(4), QStringLiteral("Wychowanie fizyczne "));

    plan.setText(3, QStringLiteral("WF"));
    EXPECT_EQ(plan.text(3), QStringLiteral("WF"));
    // "WF" overwrites the length and two bytes of "Język"; its "zyk" stays behind, and the length
    // 2 keeps it out of text().
    EXPECT_EQ(planBytes(plan).mid(TLessonPlan::slotOffset(3), 6), QByteArray("\x02WFzyk"));
}

TEST(LessonPlan, ReadingTakesTheFirst840BytesOrNothing) {
    // Slot 39 is the last one, at bytes 819 to 839, so the input that is one byte short lacks just
    // the end of this slot.
    const QByteArray whole = planBytesWith(39, QStringLiteral("Religia"));
    const struct {
        const char* name;
        QByteArray input;
        bool read;
    } cases[] = {
        {"exactly one record", whole, true},
        {"a longer file", whole + QByteArray(100, 'x'), true},
        {"a shorter file", whole.left(839), false},
        {"an empty file", QByteArray(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLessonPlan plan;
        // Gives the plan something to lose, so a refused read that cleared or partly filled it
        // would be seen.
        plan.setText(0, QStringLiteral("Matematyka"));
        const QByteArray before = planBytes(plan);
        QBuffer buffer;
        buffer.setData(c.input);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(readLessonPlan(buffer, plan), c.read);
        EXPECT_EQ(planBytes(plan), c.read ? whole : before); // nothing half-read
    }
}

TEST(LessonPlan, ALengthByteAboveTwentyIsReadAsTwenty) {
    QByteArray bytes(TLessonPlan::Size, 'a');
    // 255 is the largest length a byte can hold, and it would be -1 if taken as signed. Slot 1, at
    // byte 21, gets 21, the first value past the limit. Unlimited, either would run into the bytes
    // of the next slot.
    bytes[0] = char(0xff);
    bytes[21] = char(21);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TLessonPlan plan;
    ASSERT_TRUE(readLessonPlan(buffer, plan));
    EXPECT_EQ(plan.text(0), QString(20, QLatin1Char('a')));
    EXPECT_EQ(plan.text(1), QString(20, QLatin1Char('a')));
}

// What reading and then saving do with every kind of file the program may find as plan.ekd.
TEST_F(LessonPlanTest, BadFilesAreReportedAndNeverCostAStoredByte) {
    // Slot 8 takes bytes 168 to 188, so the file cut to 800 bytes below still holds "Biologia"
    // whole. The empty slot expected there shows that a short file is refused entirely.
    const QByteArray whole = planBytesWith(8, QStringLiteral("Biologia"));
    const struct {
        const char* name;
        std::function<void(const QString&)> prepare;
        bool readOk;          // read without a message
        QString slot8;        // what the plan holds afterwards
        bool saves;           // whether saving succeeds
        QByteArray afterSave; // the file after saving a plan with "Chemia" in slot 0
    } cases[] = {
        {"missing", [](const QString&) {}, false, QString(), true},
        {"shorter",
         [&](const QString& p) { writeFileBytes(p, whole.left(800)); },
         false,
         QString(),
         true,
         {}},
        {"longer",
         [&](const QString& p) { writeFileBytes(p, whole + "tail"); },
         true,
         QStringLiteral("Biologia"),
         true,
         {}},
        {"a directory", [](const QString& p) { QDir().mkdir(p); }, false, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plan.ekd"));
        c.prepare(file);
        TLessonPlan plan;
        EXPECT_EQ(readPlanFile(file, plan), c.readOk);
        EXPECT_EQ(plan.text(8), c.slot8);
        // The change is made to whatever the read left in the plan, so after the longer file the
        // save must hold both "Biologia" and "Chemia".
        plan.setText(0, QStringLiteral("Chemia"));
        if (c.saves) {
            writePlanFile(file, plan);
            EXPECT_EQ(readFileBytes(file), planBytes(plan)); // exactly 840 bytes
        } else {
            EXPECT_THROW(writePlanFile(file, plan), FileError);
            EXPECT_TRUE(QFileInfo(file).isDir());
        }
    }
}

TEST_F(LessonPlanTest, AWriteProtectedPlanIsReadButNeverReplaced) {
    const QByteArray stored = planBytesWith(8, QStringLiteral("Biologia"));
    writeFileBytes(path, stored);
    WriteProtection protection(path);
    // False doesn't mean an empty plan here: the subjects are loaded all the same, so a caller
    // must not discard the plan on this result.
    EXPECT_FALSE(readPlanFile(path, plan));              // the pupil is told
    EXPECT_EQ(plan.text(8), QStringLiteral("Biologia")); // and the plan still fills new days
    plan.setText(0, QStringLiteral("Chemia"));
    EXPECT_THROW(writePlanFile(path, plan), FileError);
    EXPECT_EQ(readFileBytes(path), stored);
}

TEST_F(LessonPlanTest, AFailedSaveLeavesTheOldFileByteForByte) {
    const QByteArray stored = planBytesWith(8, QStringLiteral("Biologia"));
    writeFileBytes(path, stored);
    makeWritableForAnyone(path);
    plan.setText(0, QStringLiteral("Chemia"));
    {
        // Each obstacle lives in a block of its own, so the folder's protection is lifted before
        // the size limit is tried.
        WriteProtection protection(path, WriteProtection::Folder);
        EXPECT_THROW(writePlanFile(path, plan), FileError);
    }
    {
        // 500 bytes is less than the record's 840, so the save can't be completed though the
        // folder is writable again.
        FileSizeLimit limit(500);
        EXPECT_THROW(writePlanFile(path, plan), FileError);
    }
    EXPECT_EQ(readFileBytes(path), stored);
    // The failed saves must leave no second file beside the plan. This listing doesn't include
    // hidden files.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.ekd")});
}
