/*
 * Tests the main window as a whole: start-up messages, layout, colours, clock, closing and the
 * storing of diary entries. Each test has its own harness, prepares files and platform values
 * before start(), acts on the form, and then compares the fake platform's messages and errors and
 * the exact bytes of the diary file. Unless a test sets another date, the program believes it is
 * 2004-03-05. Entries reach the file when the day is changed or the window closes, so the file is
 * read after one of these steps.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatHint.h"
#include "controls/FlatSpeedButton.h"
#include "controls/FlatStyle.h"
#include "controls/TitleLine.h"
#include "support/ControlPlaces.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// The texts are compared whole, line break and trailing space included.
const QString DiaryMissing = QStringLiteral("Plik dane.ekd jest ukryty lub \r\nnie został utworzony ! ");
const QString PlanMissing = QStringLiteral("Plik plan.ekd jest ukryty lub \r\nnie został utworzony ! ");
const QString NotesMissing = QStringLiteral("Plik notatki.ekd jest ukryty lub \r\nnie został utworzony ! ");

// Builds records with distinct keys and no text: 1990-00000, 1990-00001 and so on. The keys are
// ten characters long like a real date key, but can never equal a day that a test chooses.
QByteArray manyRecords(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += diaryRecord(QStringLiteral("1990-%1").arg(i, 5, 10, QLatin1Char('0')));
    return bytes;
}

} // namespace

// No prepareQuietStart() here: the missing data files are the subject of the test.
TEST(MainWindow, FirstRunReportsTheMissingFilesAndClosingCreatesOneEmptyRecordAndEmptyNotes) {
    MainWindowHarness h;
    TForm1& form = h.start();
    // The list comparison also fixes the order of the three reports: notes, diary, plan.
    EXPECT_EQ(h.platform.messages, (QStringList{NotesMissing, DiaryMissing, PlanMissing}));
    EXPECT_EQ(form.entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-05"));
    EXPECT_EQ(form.entryEditor().dateCaption()->text(), QStringLiteral("5 marzec 2004"));
    EXPECT_EQ(form.entryEditor().weekdayCaption()->text(), QStringLiteral("Piątek"));
    EXPECT_EQ(form.calendar().widget()->selectedDate(), QDate(2004, 3, 5));
    EXPECT_EQ(h.fieldTexts().join(QString()), QString());
    EXPECT_EQ(QApplication::focusWidget(), form.entryEditor().testField());
    // The label still has its caption here; the timer's handler replaces it with the time.
    EXPECT_EQ(form.Label11->text(), QStringLiteral("Czas:"));

    EXPECT_TRUE(form.close());
    // Closing stores the opened day even though nothing was typed, because the table still has
    // room. Compare the full diary below, where an empty day takes no slot.
    EXPECT_EQ(readFileBytes(h.diaryPath()), diaryRecord(QStringLiteral("2004-03-05")));
    EXPECT_EQ(readFileBytes(h.notesPath()), QByteArray());
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

TEST(MainWindow, StartShowsTodaysStoredEntryWithItsCaptions) {
    MainWindowHarness h;
    h.prepareQuietStart();
    // The date has to be set before start(), which picks the entry to show by it.
    h.platform.todayDate = QDate(2005, 1, 1);
    // Today's record is the second one, so showing simply the first record would fail the test.
    writeFileBytes(h.diaryPath(),
                   diaryRecord(QStringLiteral("2004-12-31"), QStringLiteral("Biologia")) +
                       diaryRecord(QStringLiteral("2005-01-01"), QStringLiteral("Język polski")));
    TForm1& form = h.start();
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_EQ(form.EntryCount, 2);
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Język polski"));
    EXPECT_EQ(form.entryEditor().dateCaption()->text(), QStringLiteral("1 styczeń 2005"));
    EXPECT_EQ(form.entryEditor().weekdayCaption()->text(), QStringLiteral("Sobota"));
}

TEST(MainWindow, FrameControlsSitAtTheirPlaces) {
    MainWindowHarness h;
    TForm1& form = h.start();
    EXPECT_EQ(form.size(), QSize(690, 425));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    // Each place is left, top, width and height. The frame closes without gaps: Belka ends at 3 +
    // 25 = 28, where Panel begins; Panel ends at 28 + 395 = 423, where Panel5 begins; and 423 + 2
    // is the form's height of 425. A change to one of these sizes has to be carried to its
    // neighbours.
    const std::vector<ControlPlace> places = {
        {"Panel7", {0, 0, 690, 3}},         {"Belka", {0, 3, 690, 25}},
        {"Napis", {320, 8, 281, 16}},       {"SpeedButton3", {631, 5, 23, 22}},
        {"SpeedButton2", {656, 5, 23, 22}}, {"Panel6", {687, 28, 3, 395}},
        {"Panel5", {0, 423, 690, 2}},       {"Panel", {3, 28, 222, 395}},
        {"Panel3", {240, 33, 305, 32}},     {"Panel2", {240, 72, 313, 340}},
        {"ppanel", {567, 28, 120, 395}},    {"FlatButton6", {0, 367, 113, 22}},
        {"Kalendarz", {1, 1, 201, 153}},    {"Combobox1", {8, 20, 121, 19}},
        {"Combobox3", {8, 92, 121, 19}},    {"RichEdit1", {136, 20, 153, 91}},
        {"Panel4", {8, 133, 249, 209}},     {"Edit8", {0, 188, 121, 19}},
        {"edit9", {128, 20, 121, 19}},      {"Edit16", {128, 188, 121, 19}},
    };
    expectControlsAt(form, places);
    EXPECT_FALSE(form.entryEditor().keyLabel()->isVisible());
    EXPECT_FALSE(form.SpeedButton1->isVisible());
    EXPECT_EQ(form.FlatButton6->text(), QStringLiteral("Koniec"));
    EXPECT_EQ(form.FlatHint1->hintHidePause(), 100000);
    EXPECT_EQ(form.calendar().widget()->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(form.calendar().widget()->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
}

// Every drawn pixel of the part of the widget inside the rectangle that is not the background.
QList<QColor> inkWithin(QWidget* widget, const QRect& place, const QColor& background) {
    // The comparison is exact, so the blended pixels at the edges of letters count as ink too. A
    // part with nothing drawn gives an empty list, which callers must rule out first, since a loop
    // over it would check nothing.
    const QImage picture = widget->grab(place).toImage();
    QList<QColor> ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != background)
                ink.append(picture.pixelColor(x, y));
    return ink;
}

TEST(MainWindow, CalendarDrawsItsTitleAndTheNeighbouringMonthsInTheirBlues) {
    MainWindowHarness h;
    TForm1& form = h.start();
    form.show();
    // March 2004 begins on a Monday: the first row holds the last week of February.
    auto* days = form.calendar().widget()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(days, nullptr);
    // Cell (1, 1) is the first day cell, after the header row and the week-number column: Monday,
    // 23 February.
    const QRect february23 = days->visualRect(days->model()->index(1, 1));
    const QList<QColor> neighbourInk = inkWithin(days->viewport(), february23, FlatStyle::SkyBlue);
    ASSERT_FALSE(neighbourInk.isEmpty());
    // The full colour has blue 248 and red 214, a difference of 34; the limit of 20 leaves room
    // for edges blended with the background. A grey has a difference of 0.
    for (const QColor& ink : neighbourInk) // #D6E6F8 on sky blue, never a grey
        EXPECT_GE(ink.blue() - ink.red(), 20) << ink.name().toStdString();

    auto* bar = form.calendar().widget()->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 18);
    const QList<QColor> titleInk = inkWithin(bar, bar->rect(), FlatStyle::TitleBlue);
    ASSERT_FALSE(titleInk.isEmpty());
    for (const QColor& ink : titleInk) // sky-blue captions and arrows, no button faces
        EXPECT_GT(ink.blue(), ink.red()) << ink.name().toStdString();
    // The loop above would accept any bluish pixel; this one asks for at least one pixel in the
    // pure caption colour.
    EXPECT_TRUE(titleInk.contains(FlatStyle::SkyBlue));
}

// Calls the timer's handler directly instead of waiting 800 ms for a tick. With AP in the format
// the hour is shown in the 12-hour form, so the afternoon time appears as 2 and without a leading
// zero.
TEST(MainWindow, ClockShowsTheTimeInTheLongTimeFormat) {
    MainWindowHarness h;
    h.platform.regional.longTimeFormat = QStringLiteral("h:mm:ss AP");
    TForm1& form = h.start();
    form.Timer1Timer();
    EXPECT_EQ(form.Label11->text(), QStringLiteral("2:05:09 PM"));
    EXPECT_EQ(form.Timer1->interval(), 800);
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST(MainWindow, CloseSymbolAndKoniecStoreTheEntryMinimiseStoresNothing) {
    // Both ways of closing get a fresh harness, because the first one leaves a diary file behind.
    for (const char* closer : {"SpeedButton2", "FlatButton6"}) {
        SCOPED_TRACE(closer);
        MainWindowHarness h;
        TForm1& form = h.start();
        // The diary does not exist at this point, so any storing by the minimise button would show
        // up as a new file.
        form.SpeedButton3->click();
        EXPECT_FALSE(QFile::exists(h.diaryPath()));

        QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Chemia"));
        // Both buttons are found by object name through their common base class, so one line
        // serves the two.
        QTest::mouseClick(form.findChild<QAbstractButton*>(QString::fromLatin1(closer)), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(readFileBytes(h.diaryPath()),
                  diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Chemia")));
    }
}

TEST(MainWindow, OnlyTheLeftButtonDragsTheWindowByItsTitle) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::mousePress(form.Belka, Qt::RightButton, {}, QPoint(100, 10));
    QTest::mouseRelease(form.Belka, Qt::RightButton, {}, QPoint(100, 10));
    EXPECT_TRUE(h.platform.windowMoves.isEmpty());
    QTest::mousePress(form.Belka, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mousePress(form.Napis, Qt::LeftButton, {}, QPoint(5, 5));
    // One request for each left press, and both name the form itself, not the title control that
    // was pressed.
    EXPECT_EQ(h.platform.windowMoves, (QList<QWidget*>{&form, &form}));
}

TEST(MainWindow, AFailedWriteAtCloseKeepsTheWindowOpenAndTheEntryInTheTable) {
    MainWindowHarness h;
    TForm1& form = h.start();
    // A folder with the diary's name makes opening the file for writing fail whatever rights the
    // user has. It is made after the start, so that the start-up meets a plain missing file.
    ASSERT_TRUE(QDir(h.folder.path()).mkdir(QStringLiteral("dane.ekd")));
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Historia"));
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(h.platform.errors.size(), 1);
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Historia"));
    // The entry went into the table before the write was tried, so the failure loses nothing and a
    // later close can store it.
    EXPECT_EQ(form.DiaryTable.slot(1).text(DiaryField::TestSubject), QStringLiteral("Historia"));

    ASSERT_TRUE(QDir(h.folder.path()).rmdir(QStringLiteral("dane.ekd")));
    EXPECT_TRUE(form.close()); // once the file can be written the program ends normally
    EXPECT_EQ(readFileBytes(h.diaryPath()),
              diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Historia")));
}

TEST(MainWindow, AWriteProtectedDiaryIsShownButNeverOverwritten) {
    MainWindowHarness h;
    h.prepareQuietStart();
    makeWritableForAnyone(h.planPath());
    const QByteArray stored = diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Geografia"));
    writeFileBytes(h.diaryPath(), stored);
    // Declared after the harness and so destroyed before it: the protection ends while the
    // temporary folder still exists. It has to last through both the start and the close.
    WriteProtection protection(h.diaryPath());
    TForm1& form = h.start();
    // A diary that cannot be written gets the same message as a missing one, yet its entry is read
    // and shown, as the next check proves.
    EXPECT_EQ(h.platform.messages, QStringList{DiaryMissing});
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Geografia"));

    form.entryEditor().testField()->setText(QStringLiteral("Fizyka"));
    // The text differs from the stored one, so closing has something to write; the write fails,
    // the window stays and the file keeps its bytes.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(h.platform.errors.size(), 1);
    EXPECT_EQ(readFileBytes(h.diaryPath()), stored);
}

// A diary whose 3001 slots hold visited days with nothing typed: a new day with text takes the first
// of them; leaving an empty new day stores nothing.
TEST(MainWindow, AFullDiaryOfEmptyDaysGivesTheirSlotsToTypedEntries) {
    MainWindowHarness h;
    h.prepareQuietStart();
    const QByteArray full = manyRecords(DiaryTable::SlotCount);
    writeFileBytes(h.diaryPath(), full);
    TForm1& form = h.start();
    // The table is full from the start, so today has no slot of its own and its text must take
    // over one of an empty day.
    ASSERT_EQ(form.EntryCount, DiaryTable::SlotCount);
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Muzyka"));

    // Choosing another day is what saves the 5th.
    h.clickDay(QDate(2004, 3, 9));
    QByteArray expected = full;
    // A record takes 666 bytes, so the first slot is bytes 0 to 665. Today's entry replaces it in
    // place and the file keeps its length.
    expected.replace(0, 666, diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Muzyka")));
    EXPECT_EQ(readFileBytes(h.diaryPath()), expected);
    EXPECT_EQ(form.entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-09"));

    h.clickDay(QDate(2004, 3, 10)); // the 9th, left empty, takes no slot
    EXPECT_EQ(readFileBytes(h.diaryPath()), expected);
    form.entryEditor().testField()->setText(QStringLiteral("Plastyka"));
    EXPECT_TRUE(form.close());
    // The first slot now holds text, so the next entry takes the second one, which begins at byte
    // 666. This time closing does the storing, not a day change.
    expected.replace(666, 666, diaryRecord(QStringLiteral("2004-03-10"), QStringLiteral("Plastyka")));
    EXPECT_EQ(readFileBytes(h.diaryPath()), expected);
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

// Every slot holds text: a typed new day is kept past the table, shown again when its day is chosen
// and replaced in place when it changes, by a day change and by closing alike.
TEST(MainWindow, AFullDiaryOfTypedDaysKeepsANewEntryPastTheTable) {
    MainWindowHarness h;
    h.prepareQuietStart();
    // manyRecords() will not do here: its records have no text, and their slots would be given
    // away.
    QByteArray full;
    for (int i = 0; i < DiaryTable::SlotCount; ++i)
        full +=
            diaryRecord(QStringLiteral("1990-%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Chemia"));
    writeFileBytes(h.diaryPath(), full);
    TForm1& form = h.start();
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Muzyka"));

    h.clickDay(QDate(2004, 3, 9));
    // The file grows by one record behind the full table, to 3002 records, and the existing ones
    // keep their bytes.
    EXPECT_EQ(readFileBytes(h.diaryPath()),
              full + diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Muzyka")));
    // The new day opens empty; the text typed for the 5th is not carried over.
    EXPECT_EQ(form.entryEditor().testField()->text(), QString());

    h.clickDay(QDate(2004, 3, 5));
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Muzyka"));
    form.entryEditor().testField()->setText(QStringLiteral("Religia"));
    EXPECT_TRUE(form.close());
    // Still one extra record: the changed entry replaces the earlier one instead of following it.
    EXPECT_EQ(readFileBytes(h.diaryPath()),
              full + diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Religia")));
    // Checked before the restart, since the platform's lists go on collecting through the second
    // run.
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_TRUE(h.platform.errors.isEmpty());

    // The second run has to find the entry past the table from the file alone. The form reference
    // belongs to the destroyed window, so the new one is reached through h.form.
    h.restart();
    EXPECT_EQ(h.form->entryEditor().testField()->text(), QStringLiteral("Religia"));
}

// A diary file far bigger than any diary (sparse: 20 GB of nothing) is refused at the start without
// being read, and never replaced: the close step fails as for any file that cannot be written.
TEST(MainWindow, AFileFarTooBigForADiaryIsRefusedAndNeverReplaced) {
    MainWindowHarness h;
    h.prepareQuietStart();
    // The product is 21474836480 bytes, too big for a 32-bit int, hence the qint64 first factor.
    // In the message it appears as 20 * 1024 = 20480 MB.
    const qint64 size = qint64(20) * 1024 * 1024 * 1024;
    // truncate() lengthens an existing file without writing data; prepareQuietStart() has created
    // the file it needs.
    ASSERT_EQ(::truncate(QFile::encodeName(h.diaryPath()).constData(), size), 0);
    TForm1& form = h.start();
    EXPECT_EQ(h.platform.messages,
              QStringList{QStringLiteral(
                  "Plik dane.ekd nie został odczytany:\r\nplik ma 20480 MB, a dziennik "
                  "nigdy nie jest większy niż 64 MB; Vardel go nie odczyta ani nie zastąpi.")});
    // Nothing was loaded, so a close that wrote the table would wipe the file; the checks below
    // show that it is refused.
    EXPECT_EQ(form.EntryCount, 0);
    form.entryEditor().testField()->setText(QStringLiteral("Fizyka"));
    EXPECT_FALSE(form.close());
    ASSERT_EQ(h.platform.errors.size(), 1);
    EXPECT_TRUE(h.platform.errors[0].startsWith(QStringLiteral("dane.ekd: plik ma 20480 MB")));
    // The unchanged size shows that the failed close neither shortened nor replaced the file.
    EXPECT_EQ(QFileInfo(h.diaryPath()).size(), size);
}
