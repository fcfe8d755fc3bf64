/*
 * Tests the search for the nearest test by pressing its button and looking at the progress bar
 * both while the report is up and after it. The fake platform calls onMessage during the report,
 * and search() uses that moment to record what the user would see. The expected numbers follow the
 * walk day by day from the system date: a test found at step n leaves the bar at n / 4 in whole
 * numbers, and a walk without a find leaves it at 100.
 */
#include <gtest/gtest.h>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatProgressBar.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

const QString NotFound = QStringLiteral("Nie znaleziono sprawdzianów !");

// What the user sees while the report is up.
struct Seen {
    QString message;
    bool barVisible = false;
    // Outside the bar's range of 0 to 100, so a report that never came cannot pass for a real
    // position.
    int barPosition = -1;
};

Seen search(MainWindowHarness& h) {
    Seen seen;
    // The hook runs inside the click below. With several reports it would keep the last one, which
    // is why the callers' table test also checks the platform's list of messages.
    h.platform.onMessage = [&](const QString& text) {
        seen.message = text;
        seen.barVisible = h.form->postep->isVisible();
        seen.barPosition = h.form->postep->value();
    };
    // click() also works on a button that is not visible, as this one is after the start.
    h.form->FlatButton4->click();
    // The hook refers to the local variables of this call, so it must be gone before the function
    // returns.
    h.platform.onMessage = nullptr;
    return seen;
}

} // namespace

TEST(NearestTestSearch, TheBarShowsTheWalkWhileTheReportIsUp) {
    // Today's own test, Fizyka, is passed over in favour of tomorrow's. A subject of two spaces
    // still counts as a test: 14 March is step 9, and 9 / 4 gives 2. 19 April 2005 is 410 days
    // ahead, beyond the reach of the walk.
    const struct {
        const char* name;
        QByteArray diary;
        QString message;
        int bar;
    } cases[] = {
        {"empty table", QByteArray(), NotFound, 100},
        {"test tomorrow, found at step 1",
         diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Fizyka")) +
             diaryRecord(QStringLiteral("2004-03-06"), QStringLiteral("Chemia")),
         QStringLiteral("Najbliższy sprawdzian będzie z: Chemia,w dniu: 2004-03-06"), 0},
        {"test at step 9", diaryRecord(QStringLiteral("2004-03-14"), QStringLiteral("  ")),
         QStringLiteral("Najbliższy sprawdzian będzie z:   ,w dniu: 2004-03-14"), 2},
        {"test 410 days ahead", diaryRecord(QStringLiteral("2005-04-19"), QStringLiteral("Biologia")),
         NotFound, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        h.prepareQuietStart();
        writeFileBytes(h.diaryPath(), c.diary);
        TForm1& form = h.start();
        EXPECT_FALSE(form.postep->isVisible());
        EXPECT_FALSE(form.FlatButton4->isVisible());
        EXPECT_EQ(form.FlatButton4->text(), QStringLiteral("Najbliższy sprawdzian"));
        EXPECT_EQ(form.postep->minimum(), 0);
        EXPECT_EQ(form.postep->maximum(), 100);

        const Seen seen = search(h);
        EXPECT_EQ(seen.message, c.message);
        EXPECT_TRUE(seen.barVisible);
        EXPECT_EQ(seen.barPosition, c.bar);
        // The start was quiet, so the search's report is the only message in the list.
        EXPECT_EQ(h.platform.messages, QStringList{c.message}) << "one box";
        EXPECT_FALSE(form.postep->isVisible());
        EXPECT_EQ(form.postep->value(), c.bar) << "the position is left as it was";
    }
}

TEST(NearestTestSearch, StartsFromTheSystemDateAndSeesOnlySavedEntries) {
    MainWindowHarness h;
    writeFileBytes(h.notesPath(), {});
    TForm1& form = h.start();
    h.clickDay(QDate(2004, 3, 10));
    form.entryEditor().testField()->setText(QStringLiteral("Geografia")); // typed, not yet saved
    EXPECT_EQ(search(h).message, NotFound);

    // The 20th lies after the stored test, so a search that began from the chosen day would miss
    // the 10th.
    h.clickDay(QDate(2004, 3, 20)); // saves the 10th; the calendar's day plays no part in the search
    EXPECT_EQ(search(h).message,
              QStringLiteral("Najbliższy sprawdzian będzie z: Geografia,w dniu: 2004-03-10"));
}

TEST(NearestTestSearch, FindsAStoredTestUnderAnotherShortDateFormat) {
    MainWindowHarness h;
    // Set before start(), because the keys in the diary file are dates written in this format.
    h.platform.regional.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    writeFileBytes(h.notesPath(), {});
    writeFileBytes(h.diaryPath(),
                   diaryRecord(QStringLiteral("05.03.2004")) +
                       diaryRecord(QStringLiteral("01.04.2004"), QStringLiteral("Matematyka")));
    h.start();
    const Seen seen = search(h);
    EXPECT_EQ(seen.message, QStringLiteral("Najbliższy sprawdzian będzie z: Matematyka,w dniu: 01.04.2004"));
    // From 5 March there are 26 days to the 31st and one more to 1 April, so the step is 27 and
    // the bar stands at 6.
    EXPECT_EQ(seen.barPosition, 27 / 4) << "found at step 27";
}
