#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

QByteArray recordOf(const QByteArray& file, int slot) {
    return file.mid((slot - 1) * 666, 666);
}

} // namespace

TEST(EntryEditor, ADayChangeStoresTheOldDayAndShowsTheNewOne) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.Combobox1, QStringLiteral("Matematyka"));
    QTest::keyClicks(form.findChild<FlatEdit*>(QStringLiteral("Edit3")), QStringLiteral("Fizyka"));
    QTest::keyClicks(form.findChild<FlatEdit*>(QStringLiteral("Edit11")), QStringLiteral("5 4+"));

    h.clickDay(QDate(2004, 3, 8));
    const QByteArray first = readFileBytes(h.diaryPath());
    ASSERT_EQ(first.size(), 666);
    EXPECT_EQ(first.mid(0, 11), QByteArray("\x0a"
                                           "2004-03-05"));
    EXPECT_EQ(first.mid(11, 11), QByteArray("\x0a"
                                            "Matematyka"));
    EXPECT_EQ(first.mid(116, 7), QByteArray("\x06"
                                            "Fizyka"));
    EXPECT_EQ(first.mid(284, 5), QByteArray("\x04"
                                            "5 4+"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Data: 2004-03-08"));
    EXPECT_EQ(form.Label8->text(), QStringLiteral("8 marzec 2004"));
    EXPECT_EQ(form.Label12->text(), QStringLiteral("Poniedziałek"));
    EXPECT_EQ(h.fieldTexts().join(QString()), QString());

    h.clickDay(QDate(2004, 2, 29)); // the day of 8 March is stored empty, after the 5th
    const QByteArray second = readFileBytes(h.diaryPath());
    ASSERT_EQ(second.size(), 2 * 666);
    EXPECT_EQ(recordOf(second, 1), first);
    EXPECT_EQ(recordOf(second, 2), diaryRecord(QStringLiteral("2004-03-08")));

    h.clickDay(QDate(2004, 3, 5));
    EXPECT_EQ(form.Combobox1->text(), QStringLiteral("Matematyka"));
    EXPECT_EQ(form.findChild<FlatEdit*>(QStringLiteral("Edit3"))->text(), QStringLiteral("Fizyka"));
    EXPECT_EQ(form.findChild<FlatEdit*>(QStringLiteral("Edit11"))->text(), QStringLiteral("5 4+"));
    EXPECT_EQ(readFileBytes(h.diaryPath()).size(), 3 * 666);
}

TEST(EntryEditor, ClickingTheShownDayTwiceKeepsOneRecord) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.Combobox2, QStringLiteral("Angielski"));
    h.clickDay(QDate(2004, 3, 5));
    h.clickDay(QDate(2004, 3, 5));
    EXPECT_EQ(readFileBytes(h.diaryPath()), [] {
        QByteArray record = diaryRecord(QStringLiteral("2004-03-05"));
        record.replace(32, 10,
                       QByteArray("\x09"
                                  "Angielski"));
        return record;
    }());
    EXPECT_EQ(form.Combobox2->text(), QStringLiteral("Angielski"));
}

TEST(EntryEditor, ChoosingADayWithTheKeyboardIsADayChangeToo) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.Combobox1, QStringLiteral("Plastyka"));
    auto* view = form.Kalendarz->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Data: 2004-03-06"));
    EXPECT_EQ(form.Label12->text(), QStringLiteral("Sobota"));
    EXPECT_EQ(readFileBytes(h.diaryPath()),
              diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Plastyka")));
    // a mouse click on the day the keyboard chose still counts as a choice
    h.clickDay(QDate(2004, 3, 6));
    EXPECT_EQ(readFileBytes(h.diaryPath()).size(), 2 * 666);
}

TEST(EntryEditor, HolidaysAndOtherNewDaysStartWithEmptyFields) {
    const struct {
        QDate date;
        bool planConsulted;
    } cases[] = {
        {{2004, 7, 1}, false},   {{2004, 8, 31}, false},  {{2005, 1, 1}, false},
        {{2004, 12, 24}, false}, {{2004, 12, 31}, false}, {{2004, 3, 9}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        MainWindowHarness h; // without a plan file, so that reading it shows its message
        h.start();
        const qsizetype messagesAtStart = h.platform.messages.size();
        h.fillEveryField(QStringLiteral("x"));
        h.clickDay(c.date);
        EXPECT_EQ(h.fieldTexts(), QStringList(20, QString()));
        EXPECT_EQ(h.platform.messages.size(), messagesAtStart + (c.planConsulted ? 1 : 0));
    }
}

TEST(EntryEditor, ANoteKeepsItsLineBreaksAcrossRuns) {
    MainWindowHarness h;
    TForm1& form = h.start();
    form.RichEdit1->setFocus();
    QTest::keyClicks(form.RichEdit1, QStringLiteral("Zadanie 5"));
    QTest::keyClick(form.RichEdit1, Qt::Key_Return);
    QTest::keyClicks(form.RichEdit1, QStringLiteral("str. 12"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(readFileBytes(h.diaryPath()).mid(410, 19), QByteArray("\x12"
                                                                    "Zadanie 5\r\nstr. 12"));

    h.restart();
    EXPECT_EQ(h.form->RichEdit1->toPlainText(), QStringLiteral("Zadanie 5\nstr. 12"));
    EXPECT_EQ(h.form->RichEdit1->windowsText(), QStringLiteral("Zadanie 5\r\nstr. 12"));
}

TEST(EntryEditor, PolishTextIsStoredInWindows1250) {
    MainWindowHarness h;
    TForm1& form = h.start();
    form.findChild<FlatEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Język polski"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(readFileBytes(h.diaryPath()).mid(74, 13), QByteArray("\x0c"
                                                                   "J\xeazyk polski"));
    h.restart();
    EXPECT_EQ(h.form->findChild<FlatEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("Język polski"));
}

TEST(EntryEditor, AFailedSaveOnADayChangeLeavesTheFieldsWithTheirDay) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.Combobox1, QStringLiteral("Religia"));
    ASSERT_TRUE(QDir(h.folder.path()).mkdir(QStringLiteral("dane.ekd")));
    h.clickDay(QDate(2004, 3, 10));
    EXPECT_EQ(h.platform.errors.size(), 1);
    EXPECT_EQ(form.Kalendarz->selectedDate(), QDate(2004, 3, 10));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Data: 2004-03-05"));
    EXPECT_EQ(form.Label8->text(), QStringLiteral("5 marzec 2004"));
    EXPECT_EQ(form.Combobox1->text(), QStringLiteral("Religia"));

    ASSERT_TRUE(QDir(h.folder.path()).rmdir(QStringLiteral("dane.ekd")));
    ASSERT_TRUE(form.close()); // stores the fields under their own day
    EXPECT_EQ(readFileBytes(h.diaryPath()),
              diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Religia")));
}
