#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "diary/LessonPlan.h"
#include "forms/homework/HomeworkAddBox.h"
#include "forms/homework/HomeworkWindow.h"
#include "homework/HomeworkBook.h"
#include "homework/HomeworkCalendarText.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

namespace {

// Friday 5 March 2004 (the fake platform's today) has Matematyka and Polski; the plan has Matematyka on
// Tuesdays and Polski on Fridays.
const QByteArray Diary = diaryOf({{"2004-03-05", {{"Matematyka", ""}, {"Polski", ""}}}});

QByteArray planBytes() {
    TLessonPlan plan;
    plan.setText(TLessonPlan::slotOf(1, 2), QStringLiteral("Matematyka"));
    plan.setText(TLessonPlan::slotOf(4, 1), QStringLiteral("polski "));
    return QByteArray(plan.bytes.data(), TLessonPlan::Size);
}

struct HomeworkHarness : StatsWindowHarness {
    HomeworkHarness() : StatsWindowHarness(Diary) {
        writeFileBytes(planPath(), planBytes());
        windows->startFollowingFolders();
        EXPECT_TRUE(QTest::qWaitFor([&] { return book().loaded(); }));
    }
    HomeworkBook& book() const { return *windows->homeworkBook; }
    HomeworkWindow& list() const { return *windows->homeworkWindow; }
    QString homeworkFolder() const { return folder.filePath(QStringLiteral("zadania")); }
    QStringList homeworkFiles() const {
        return QDir(homeworkFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // An item written into the folder as a sync tool does: a new file renamed into place.
    void writeFromOutside(const QString& name, const HomeworkItem& item) const {
        QDir().mkpath(homeworkFolder());
        const QString path = QDir(homeworkFolder()).filePath(name);
        writeFileBytes(path + QStringLiteral(".part"),
                       HomeworkCalendarText::write(item, {}, QDateTime::currentDateTimeUtc()));
        QFile::remove(path);
        QFile::rename(path + QStringLiteral(".part"), path);
    }
    QStringList rowTexts(int column) const {
        QStringList texts;
        for (int row = 0; row < list().homeworkTable->rowCount(); ++row)
            texts << list().homeworkTable->item(row, column)->text();
        return texts;
    }
};

HomeworkItem outsideItem(const char* uid, const char* subject, const char* text, QDate due) {
    HomeworkItem item;
    item.uid = QLatin1String(uid);
    item.subject = QLatin1String(subject);
    item.text = QString::fromUtf8(text);
    item.given = QDate(2004, 3, 1);
    item.due = due;
    return item;
}

} // namespace

// Ctrl+D over the day on screen: the subjects are the day's lessons, the due day follows the chosen
// subject to its next lesson, an empty text adds nothing, Enter adds the item to the folder and the day
// shows that it has homework.
TEST(HomeworkWindow, CtrlDAddsHomeworkForTheDayOnScreenDueAtTheSubjectsNextLesson) {
    HomeworkHarness h;
    HomeworkAddBox& box = *h.windows->homeworkAddBox;
    h.whileModal([&] { QTest::keyClick(h.form, Qt::Key_D, Qt::ControlModifier); },
                 [&](QDialog& modal) {
                     ASSERT_EQ(&modal, &box);
                     EXPECT_EQ(box.givenLabel->text(), QStringLiteral("Zadane: piątek, 5 marca 2004"));
                     ASSERT_EQ(box.subjectBox->count(), 2);
                     EXPECT_EQ(box.subjectBox->currentText(), QStringLiteral("Matematyka"));
                     EXPECT_EQ(box.dueEdit->date(), QDate(2004, 3, 9)); // Tuesday
                     box.subjectBox->setCurrentIndex(1);
                     EXPECT_EQ(box.dueEdit->date(), QDate(2004, 3, 12)); // Friday, the plan's "polski "
                     EXPECT_EQ(box.dueWeekdayLabel->text(), QStringLiteral("(piątek)"));

                     QTest::keyClick(box.textEdit, Qt::Key_Return);
                     EXPECT_EQ(h.platform.beeps, 1);
                     EXPECT_TRUE(box.isVisible());
                     EXPECT_TRUE(h.homeworkFiles().isEmpty());

                     QTest::keyClicks(box.textEdit, QStringLiteral("wypracowanie o zimie"));
                     QTest::keyClick(box.textEdit, Qt::Key_Return);
                     EXPECT_FALSE(box.isVisible());
                 });
    ASSERT_EQ(h.homeworkFiles().size(), 1);
    const HomeworkCalendarText::Reading stored = HomeworkCalendarText::read(
        readFileBytes(QDir(h.homeworkFolder()).filePath(h.homeworkFiles().first())));
    ASSERT_TRUE(stored.isItem);
    EXPECT_EQ(h.homeworkFiles().first(), stored.item.uid + QStringLiteral(".ics"));
    EXPECT_EQ(stored.item.subject, QStringLiteral("Polski"));
    EXPECT_EQ(stored.item.text, QStringLiteral("wypracowanie o zimie"));
    EXPECT_EQ(stored.item.given, QDate(2004, 3, 5));
    EXPECT_EQ(stored.item.due, QDate(2004, 3, 12));
    EXPECT_FALSE(stored.item.done);

    auto* marker = h.form->findChild<QLabel*>(QStringLiteral("homeworkMarker"));
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->text(), QStringLiteral("Zadane: 1"));
    h.form->ShowDayInCalendar(QDate(2004, 3, 12));
    EXPECT_EQ(marker->text(), QStringLiteral("Do oddania: 1"));
    h.form->ShowDayInCalendar(QDate(2004, 3, 10));
    EXPECT_FALSE(marker->isVisible());
}

// The list: the overdue item first and marked, Space ticks an item done (it leaves the open list and
// its file says COMPLETED), Delete removes the file and Ctrl+Z writes it back under its name.
TEST(HomeworkWindow, SpaceTicksDeleteRemovesAndUndoBringsBack) {
    HomeworkHarness h;
    h.writeFromOutside(QStringLiteral("a.ics"), outsideItem("a", "Fizyka", "zadanie 3", QDate(2004, 3, 9)));
    h.writeFromOutside(QStringLiteral("b.ics"), outsideItem("b", "Chemia", "tabelka", QDate(2004, 3, 1)));
    h.whileModal([&] { QTest::keyClick(h.form, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); },
                 [&](QDialog& modal) {
                     ASSERT_EQ(&modal, &h.list());
                     ASSERT_TRUE(QTest::qWaitFor([&] { return h.list().homeworkTable->rowCount() == 2; }));
                     EXPECT_EQ(h.rowTexts(1), strings({"Chemia", "Fizyka"}));
                     EXPECT_EQ(h.rowTexts(3), strings({"po terminie", ""}));
                     EXPECT_EQ(h.rowTexts(0).first(), QStringLiteral("Poniedziałek, 1 marca 2004"));

                     QTableWidget* table = h.list().homeworkTable;
                     table->setFocus();
                     table->setCurrentCell(1, 0);
                     QTest::keyClick(table, Qt::Key_Space);
                     EXPECT_EQ(h.rowTexts(1), strings({"Chemia"}));
                     const QByteArray ticked =
                         readFileBytes(QDir(h.homeworkFolder()).filePath(QStringLiteral("a.ics")));
                     EXPECT_TRUE(ticked.contains("STATUS:COMPLETED")) << ticked.constData();
                     EXPECT_TRUE(ticked.contains("SEQUENCE:1"));
                     QTest::mouseClick(h.list().showDoneBox, Qt::LeftButton, {}, {5, 8});
                     EXPECT_EQ(h.rowTexts(3), strings({"po terminie", "zrobione"}));
                     // A screen reader's toggle (no click) changes the list as well.
                     h.list().showDoneBox->toggle();
                     EXPECT_EQ(h.rowTexts(1), strings({"Chemia"}));
                     h.list().showDoneBox->toggle();
                     EXPECT_EQ(h.rowTexts(1), strings({"Chemia", "Fizyka"}));

                     table->setCurrentCell(0, 0);
                     QTest::keyClick(table, Qt::Key_Delete);
                     EXPECT_EQ(h.homeworkFiles(), strings({"a.ics"}));
                     EXPECT_EQ(h.rowTexts(1), strings({"Fizyka"}));
                     EXPECT_TRUE(h.list().undoButton->isEnabled());
                     QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
                     EXPECT_EQ(h.homeworkFiles(), strings({"a.ics", "b.ics"}));
                     EXPECT_EQ(h.rowTexts(1), strings({"Chemia", "Fizyka"}));
                     EXPECT_FALSE(h.list().undoButton->isEnabled());
                 });
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

// While the window is open the sync tool adds an item and leaves its temporary file and a damaged one:
// the item appears without a command, the two files are named in the quiet line and stay as they were.
TEST(HomeworkWindow, WhatTheSyncToolWritesShowsWhileTheWindowIsOpen) {
    HomeworkHarness h;
    h.whileModal([&] { h.form->showHomework(); },
                 [&](QDialog&) {
                     EXPECT_EQ(h.list().homeworkTable->rowCount(), 0);
                     EXPECT_TRUE(h.list().emptyLabel->isVisible());
                     h.writeFromOutside(QStringLiteral("z telefonu.ics"),
                                        outsideItem("tel-1", "", "przynieść cyrkiel", QDate(2004, 3, 8)));
                     writeFileBytes(QDir(h.homeworkFolder()).filePath(QStringLiteral("zepsuty.ics")),
                                    "BEGIN:VCALENDAR\r\n");
                     writeFileBytes(QDir(h.homeworkFolder()).filePath(QStringLiteral(".sync.tmp")), "half");
                     ASSERT_TRUE(QTest::qWaitFor([&] { return h.list().homeworkTable->rowCount() == 1; }));
                     EXPECT_EQ(h.rowTexts(2), strings({"przynieść cyrkiel"}));
                     ASSERT_TRUE(QTest::qWaitFor([&] {
                         return h.list().leftAloneLabel->text().contains(QStringLiteral("zepsuty.ics"));
                     }));
                     EXPECT_TRUE(h.list().leftAloneLabel->text().contains(QStringLiteral(".sync.tmp")));
                 });
    EXPECT_EQ(readFileBytes(QDir(h.homeworkFolder()).filePath(QStringLiteral("zepsuty.ics"))),
              QByteArray("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(readFileBytes(QDir(h.homeworkFolder()).filePath(QStringLiteral(".sync.tmp"))),
              QByteArray("half"));
}

// The tests' calendar folder follows every stored day: a test typed and stored is an event file, the
// test cleared and stored again takes the file away.
TEST(HomeworkWindow, AStoredTestIsAnEventInTheCalendarFolderUntilItIsCleared) {
    HomeworkHarness h;
    const QString event = h.folder.filePath(QStringLiteral("kalendarz/20040305-sprawdzian@vardel.ics"));
    EXPECT_FALSE(QFile::exists(event));
    h.form->entryEditor().testField()->setText(QStringLiteral("Historia"));
    h.form->storeEntryNow();
    ASSERT_TRUE(QFile::exists(event));
    EXPECT_TRUE(readFileBytes(event).contains("SUMMARY:Sprawdzian: Historia\r\n"));
    h.form->entryEditor().testField()->clear();
    h.form->storeEntryNow();
    EXPECT_FALSE(QFile::exists(event));
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

// A file in the tests' calendar folder that is not one of the diary's events stays as it was and is
// named under the homework list, after the homework folder's own.
TEST(HomeworkWindow, FilesLeftAloneInTheCalendarFolderAreNamedToo) {
    HomeworkHarness h;
    QDir().mkpath(h.folder.filePath(QStringLiteral("kalendarz")));
    const QString foreign = h.folder.filePath(QStringLiteral("kalendarz/urodziny.ics"));
    writeFileBytes(foreign, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    h.restart();
    h.windows->startFollowingFolders();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h.book().leftAloneNote().isEmpty(); }));
    h.whileModal([&] { h.form->showHomework(); },
                 [&](QDialog&) {
                     const QString note = h.list().leftAloneLabel->text();
                     EXPECT_TRUE(note.startsWith(
                         QStringLiteral("Pominięte pliki w folderze kalendarz: urodziny.ics (")))
                         << note.toStdString();
                 });
    EXPECT_EQ(readFileBytes(foreign), QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
}
