// The secondary windows that read the diary see the main window only through DiaryScreen, so they
// work over a stand-in: a table, an entry on screen and a record of the days they ask to show.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "diary/DiaryTable.h"
#include "fakes/FakePlatform.h"
#include "forms/DiaryScreen.h"
#include "forms/print/Unit9.h"
#include "forms/statistics/UpcomingTestsWindow.h"
#include "support/TestFiles.h"

namespace {

struct StandInScreen : DiaryScreen {
    DiaryTable table;
    TDiaryEntry onScreen;
    ShownEntry shown;
    QList<QDate> shownDays;
    int settingsApplied = 0;

    QWidget* screenWindow() override { return nullptr; }
    const DiaryTable& diaryTable() const override { return table; }
    TDiaryEntry EntryOnScreen() const override { return onScreen; }
    ShownEntry shownEntry() const override { return shown; }
    DaySpan calendarDays() const override { return {QDate(1900, 1, 1), QDate(9999, 12, 31)}; }
    void ShowDayInCalendar(QDate date) override { shownDays << date; }
    void ApplySettings() override { ++settingsApplied; }
};

TDiaryEntry entryWithTest(const QString& key, const QString& test) {
    TDiaryEntry entry;
    entry.setText(DiaryField::EntryDate, key);
    entry.setText(DiaryField::TestSubject, test);
    return entry;
}

} // namespace

TEST(DiaryScreen, TheTestsWindowListsTheStandInsTestsAndAsksItToShowTheChosenDay) {
    QTemporaryDir folder;
    FakePlatform platform(folder.path());
    StandInScreen screen;
    screen.table.edit(
        1, [](TDiaryEntry& e) { e = entryWithTest(QStringLiteral("2004-03-09"), QStringLiteral("Fizyka")); });
    // The entry on screen stands in place of its stored day.
    screen.onScreen = entryWithTest(QStringLiteral("2004-03-05"), QStringLiteral("Chemia"));

    UpcomingTestsWindow window(platform, &screen);
    window.show();
    ASSERT_EQ(window.testsTable->rowCount(), 2);
    EXPECT_EQ(window.testsTable->item(0, 3)->text(), QStringLiteral("Chemia"));
    EXPECT_EQ(window.testsTable->item(1, 3)->text(), QStringLiteral("Fizyka"));
    window.testsTableActivated(1);
    EXPECT_EQ(screen.shownDays, QList<QDate>{QDate(2004, 3, 9)});
    EXPECT_FALSE(window.isVisible());
}

TEST(DiaryScreen, ThePrintPreviewShowsTheStandInsEntryAsShown) {
    QTemporaryDir folder;
    FakePlatform platform(folder.path());
    StandInScreen screen;
    screen.shown.date = QStringLiteral("5 marzec 2004");
    screen.shown.test = QStringLiteral("Historia");
    screen.shown.subjects[7] = QStringLiteral("Plastyka");
    screen.shown.marks[7] = QStringLiteral("5+");
    screen.shown.note = QStringLiteral("zeszyt\nlinijka");

    Tdrukuj_wpis preview(platform, &screen);
    preview.show();
    EXPECT_EQ(preview.data_lbl->text(), screen.shown.date);
    EXPECT_EQ(preview.spr_lbl->text(), QStringLiteral("Historia"));
    EXPECT_EQ(preview.SubjectLabels[7]->text(), QStringLiteral("Plastyka"));
    EXPECT_EQ(preview.MarkLabels[7]->text(), QStringLiteral("5+"));
    EXPECT_EQ(preview.inne_lbl->text(), screen.shown.note);
}
