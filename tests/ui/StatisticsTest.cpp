/*
 * Drives the statistics sub-menu, the averages and upcoming-tests windows and the calendar's day
 * marks through the main window, on a diary file that each harness writes before it starts. A test
 * types into the entry editor where unsaved text matters, opens a window with whileOpen and reads
 * it inside the callback, since the window is closed by the time whileOpen returns. What was read
 * is then compared with literal Polish text. Expected values hang on the fixture's dates and on
 * today being 5 March 2004, so changing one entry can move results in several tests.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatProgressBar.h"
#include "forms/statistics/AveragesChart.h"
#include "platform/PlikiINI.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"
#include "ui/StatsWindowHarness.h"

namespace {

// Today is 5 March 2004, a Friday.
const QByteArray Fixture = diaryOf({
    {"2004-03-05", {{"Matematyka", "4"}}, "Fizyka"},
    {"2003-06-20", {{"Matematyka", "1"}}},                        // the school year before
    {"2003-09-01", {{"matematyka ", "5 +"}, {"Historia", "3-"}}}, // the first day of this one
    {"2004-03-12", {}, "", "Chemia"},
    {"2004-04-05", {}, "Biologia"}, // day 31
    {"2004-03-20", {}, "Geografia"},
    {"2004-04-02", {}, "Polski"},
});

struct StatsHarness : StatsWindowHarness {
    explicit StatsHarness(const QByteArray& diary = Fixture) : StatsWindowHarness(diary) {}

    // The school year's first and last days ("dd-mm") in the settings file, as the settings window
    // stores them.
    void setSchoolYearDays(const char* start, const char* end) {
        // The constructor has already started the program when a test calls this, so the days must
        // be written before the averages window opens, which is when the tests expect them to
        // count.
        WriteIniString(QStringLiteral("Rok szkolny"), QStringLiteral("Poczatek"), QString::fromLatin1(start),
                       settingsPath());
        WriteIniString(QStringLiteral("Rok szkolny"), QStringLiteral("Koniec"), QString::fromLatin1(end),
                       settingsPath());
    }
};

// Flattens the table to one string per row, cells joined with '|', so a comparison covers the
// order of rows and columns too. Every cell must hold an item: item() gives null for an unset one,
// and text() is called on it at once.
QStringList rowsOf(const QTableWidget* table) {
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// Each button is 20 pixels tall and starts 19 below the one before, so neighbours share a pixel
// line and four of them end at 3 * 19 + 20 = 77, the open height expected below.
TEST(StatisticsMenu, TheSixthSubMenuOpensAndShutsByTheRulesOfTheOthers) {
    StatsHarness h;
    EXPECT_EQ(h.button("FlatButton30")->geometry(), QRect(0, 208, 113, 22));
    EXPECT_EQ(h.button("FlatButton30")->text(), QStringLiteral("Statystyki"));
    EXPECT_EQ(h.menu("StatystykiMenu")->geometry(), QRect(0, 229, 113, 0));
    EXPECT_EQ(h.button("FlatButton31")->geometry(), QRect(1, 0, 111, 20));
    const QStringList captions = strings({"Średnie ocen", "Sprawdziany", "Szukaj w dzienniku", "Eksport"});
    for (int item = 0; item < 4; ++item) {
        FlatButton* button = h.button(QStringLiteral("FlatButton%1").arg(31 + item).toLatin1().constData());
        EXPECT_EQ(button->geometry(), QRect(1, 19 * item, 111, 20));
        EXPECT_EQ(button->text(), captions[item]);
        EXPECT_FALSE(button->toolTip().isEmpty());
    }
    EXPECT_TRUE(h.button("FlatButton33")->toolTip().endsWith(QStringLiteral("(Ctrl+F)")));

    h.form->sidePanel().setMotion({true, 5});
    h.hover(h.button("FlatButton17"));
    ASSERT_EQ(h.menu("WpisMenu")->height(), 98);
    // Forgets the pauses of opening WpisMenu. The next hover shuts that menu and opens this one,
    // and the 39 pauses expected are those of the opening alone.
    h.platform.pauses.clear();
    h.hover(h.button("FlatButton30"));
    EXPECT_EQ(h.menu("WpisMenu")->height(), 0);
    EXPECT_EQ(h.menu("StatystykiMenu")->height(), 77);
    EXPECT_EQ(h.menu("StatystykiMenu")->geometry().bottom(), 305); // it ends at 306
    EXPECT_EQ(h.platform.pauses.size(), 39);                       // at the odd steps 1, 3, ..., 77
    EXPECT_LT(h.menu("StatystykiMenu")->geometry().bottom(), h.form->postep->geometry().top());
    h.platform.pauses.clear();
    h.hover(h.button("FlatButton30"), {30, 10}); // open already: not restarted
    EXPECT_TRUE(h.platform.pauses.isEmpty());

    h.hover(h.button("FlatButton9"));
    EXPECT_EQ(h.menu("StatystykiMenu")->height(), 0);
    EXPECT_EQ(h.menu("MenuPomoc")->height(), 39);

    // The pointer may leave for the panel or for the bare window, and either must shut the
    // sub-menu. Each round opens it again because the one before ended with it shut.
    for (QWidget* surface : {static_cast<QWidget*>(h.form->ppanel), static_cast<QWidget*>(h.form)}) {
        h.hover(h.button("FlatButton30"));
        ASSERT_EQ(h.menu("StatystykiMenu")->height(), 77);
        h.hover(h.menu("StatystykiMenu"), {50, 60}); // over the open sub-menu: it stays open
        EXPECT_EQ(h.menu("StatystykiMenu")->height(), 77);
        h.hover(surface, surface == h.form->ppanel ? QPoint(116, 240) : QPoint(230, 400));
        EXPECT_EQ(h.menu("StatystykiMenu")->height(), 0);
    }
}

TEST(StatisticsMenu, EachWindowOpensWithTheSubMenuShutAndWritesNothing) {
    const std::pair<const char*, const char*> windows[] = {{"FlatButton31", "Średnie ocen"},
                                                           {"FlatButton32", "Sprawdziany"},
                                                           {"FlatButton33", "Szukaj w dzienniku"},
                                                           {"FlatButton34", "Eksport"}};
    for (const auto& [item, expectedTitle] : windows) {
        SCOPED_TRACE(item);
        StatsHarness h;
        // The listing carries modification times, so a file written again with the same bytes is
        // noticed too. The text typed below would show up in the diary's bytes if opening a window
        // stored the day.
        const QStringList before = h.folderListing();
        const QByteArray diary = readFileBytes(h.diaryPath());
        h.form->entryEditor().testField()->setText(QStringLiteral("typed, not stored"));
        int heightWhileOpen = -1;
        QString title;
        h.whileOpen(item, [&](QDialog& window) {
            heightWhileOpen = h.menu("StatystykiMenu")->height();
            title = window.windowTitle();
        });
        EXPECT_EQ(heightWhileOpen, 0);
        EXPECT_EQ(title, QString::fromUtf8(expectedTitle));
        EXPECT_EQ(h.folderListing(), before);
        EXPECT_EQ(readFileBytes(h.diaryPath()), diary);
    }
}

// The typed marks stand in for today's stored 4. Subjects are matched without regard to case or
// outer spaces, and a row takes the spelling of its earliest day: "matematyka " of 1 September
// names the row that today's Matematyka joins. Marks follow the dates, not the order of the file.
TEST(AveragesWindow, ShowsTheSchoolYearOfTheDayOnScreenWithWhatIsTypedNow) {
    StatsHarness h;
    // Today's Matematyka, not stored yet.
    h.form->entryEditor().markFields()[0]->setText(QStringLiteral("6 5+ -"));
    h.form->entryEditor().subjectFields()[1]->setText(QStringLiteral(" HISTORIA"));
    h.form->entryEditor().markFields()[1]->setText(QStringLiteral("np"));
    QStringList seen;
    QString year;
    QList<AveragesChart::Bar> bars;
    h.whileOpen("FlatButton31", [&](QDialog&) {
        AveragesWindow& w = *h.averagesWindow;
        // After the marks come pairs of average and rounded grade for term 1, term 2 and the year.
        // A plus adds 0.5 and a minus takes 0.25, so matematyka gives 5, (6 + 5.5) / 2 = 5.75 and
        // 16.5 / 3 = 5.5, rounded up to 6. The last two columns count + and - signs standing
        // alone, one each here. The np is listed but has no value.
        seen = rowsOf(w.marksTable);
        year = w.yearLabel->text();
        bars = w.averagesChart->bars();
        w.previousYearButtonClick(); // the year before
        seen << rowsOf(w.marksTable);
        w.nextYearButtonClick();
        w.nextYearButtonClick(); // the year after: nothing yet
        seen << QString::number(w.marksTable->rowCount()) << QString::number(w.noMarksLabel->isVisible());
    });
    // The second term from Monday 19 January: matematyka's 5 counts for term 1, 6 and 5+ for term 2.
    EXPECT_EQ(seen,
              strings({"Historia|3- np|2,75|3|-|-|2,75|3|0|0", "matematyka|5 6 5+|5,00|5|5,75|6|5,50|6|1|1",
                       "Matematyka|1|-|-|1,00|1|1,00|1|0|0", "0", "1"}));
    EXPECT_EQ(year, QStringLiteral("Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"));
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[1].subject, QStringLiteral("matematyka"));
    EXPECT_DOUBLE_EQ(bars[1].average, 5.5);
}

TEST(AveragesWindow, TheSettingsDatesDrawTheYearsBoundary) {
    // Historia has marks on 1 September 2003 only, so the first row tells on which side of the
    // boundary that day falls: with a start on 2 September its row is gone and Matematyka, left
    // with today's 4, comes first.
    const struct {
        const char* start;
        const char* end;
        const char* firstRow;
    } cases[] = {
        {"01-09", "01-07", "Historia|3-|2,75|3|-|-|2,75|3|0|0"},
        {"02-09", "01-07", "Matematyka|4|-|-|4,00|4|4,00|4|0|0"}, // 1 September 2003 is left out
        {"15-06", "14-06", "Historia|3-|2,75|3|-|-|2,75|3|0|0"},  // 20 June 2003 is in: Matematyka 1 5 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        StatsHarness h;
        h.setSchoolYearDays(c.start, c.end);
        QStringList rows;
        h.whileOpen("FlatButton31", [&](QDialog&) { rows = rowsOf(h.averagesWindow->marksTable); });
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.front(), QString::fromUtf8(c.firstRow));
        // The year from 15 June 2003 takes in the 1 of 20 June: term 1 is (1 + 5) / 2 = 3, term 2
        // is 4, and the year is 10 / 3 = 3.33, rounded to 3.
        if (std::string(c.start) == "15-06") {
            EXPECT_EQ(rows.last(), QStringLiteral("Matematyka|1 5 4|3,00|3|4,00|4|3,33|3|1|0"));
        }
    }
}

// Beside the year a line tells where its days are set; the year's words, the longest month names
// among them, fit the line over the table and leave that line clear. Days the pupil did not set (the
// standard ones, missing or unreadable) give the real first and last day of classes.
TEST(AveragesWindow, BesideTheYearItSaysTheDaysComeFromTheSettings) {
    // Both 01-07 and 30-06 count as a last day the pupil did not set and give way to 25 June,
    // while 20-06 is kept. A year starting on 1 February has begun anew by 5 March 2004, hence
    // 2004/2005. The unreadable pair has a letter l among its digits and a 31st of June.
    const struct {
        const char* start;
        const char* end;
        const char* year;
    } cases[] = {
        {"01-09", "01-07", "Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"},
        {"01-09", "30-06", "Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"},
        {"", "", "Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"},
        {"01-09", "20-06", "Rok szkolny 2003/2004: od 1 września 2003 do 20 czerwca 2004"},
        {"30-10", "29-09", "Rok szkolny 2003/2004: od 30 października 2003 do 29 września 2004"},
        {"01-02", "31-01", "Rok szkolny 2004/2005: od 1 lutego 2004 do 31 stycznia 2005"},
        {"3l-09", "31-06", "Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"}, // unreadable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        StatsHarness h;
        h.setSchoolYearDays(c.start, c.end);
        h.whileOpen("FlatButton31", [&](QDialog& window) {
            const QLabel* year = h.averagesWindow->yearLabel;
            const QLabel* source = h.averagesWindow->yearSourceLabel;
            EXPECT_EQ(year->text(), QString::fromUtf8(c.year));
            EXPECT_LE(year->fontMetrics().horizontalAdvance(year->text()), year->width());
            EXPECT_EQ(source->text(), QString::fromUtf8("Te daty zmienisz w oknie „Ustawienia”"));
            EXPECT_TRUE(source->isVisible());
            EXPECT_TRUE(source->toolTip().contains(QStringLiteral("Ustawienia")));
            // The two labels must start at the same height without overlapping, and the second has
            // to stay at least 3 pixels inside the window.
            EXPECT_EQ(source->geometry().top(), year->geometry().top());
            EXPECT_FALSE(source->geometry().intersects(year->geometry()));
            EXPECT_LE(source->fontMetrics().horizontalAdvance(source->text()), source->width());
            EXPECT_TRUE(window.rect().adjusted(3, 3, -3, -3).contains(source->geometry()));
        });
    }
}

TEST(AveragesWindow, TheSchoolYearsStopAtTheCalendarsFirstAndLastDay) {
    // 1 September 1899 was a Friday: classes began on Monday the 4th. The school calendar knows no
    // last day of classes of the year 9999/10000: there the settings' days stand.
    const char* const first = "Rok szkolny 1899/1900: od 4 września 1899 do 22 czerwca 1900";
    const char* const last = "Rok szkolny 9999/10000: od 1 września 9999 do 1 lipca 10000";
    // Days in the years 1 and 10000 lie outside the calendar and end up in its first and last
    // school year, just as 1 January 1900 and 31 December 9999 do.
    const struct {
        QDate asked;        // the day the calendar is asked to show
        const char* year;   // the school year shown, also after the step beyond the calendar
        const char* beyond; // the button of that step
        const char* back;   // the button of the step back into the calendar
        const char* stepped;
    } cases[] = {
        {{1900, 1, 1}, first, "previousYearButton", "nextYearButton", "Rok szkolny 1900/1901"},
        {{1, 1, 15}, first, "previousYearButton", "nextYearButton", "Rok szkolny 1900/1901"},
        {{9999, 12, 31}, last, "nextYearButton", "previousYearButton", "Rok szkolny 9998/9999"},
        {{10000, 3, 1}, last, "nextYearButton", "previousYearButton", "Rok szkolny 9998/9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.toString(Qt::ISODate).toStdString());
        StatsHarness h(diaryOf({{"1900-01-01", {{"Łacina", "5"}}}, {"9999-12-31", {{"Greka", "4"}}}}));
        h.form->ShowDayInCalendar(c.asked);
        QStringList seen;
        h.whileOpen("FlatButton31", [&](QDialog& window) {
            AveragesWindow& w = *h.averagesWindow;
            auto* beyond = window.findChild<FlatButton*>(QLatin1String(c.beyond));
            auto* back = window.findChild<FlatButton*>(QLatin1String(c.back));
            ASSERT_NE(beyond, nullptr);
            ASSERT_NE(back, nullptr);
            seen << w.yearLabel->text() << rowsOf(w.marksTable).join(QLatin1Char(';'))
                 << QString::number(beyond->isEnabled()) << QString::number(back->isEnabled());
            // The button is disabled at the limit, so this click must change nothing, and the same
            // year is expected a second time.
            QTest::mouseClick(beyond, Qt::LeftButton);
            seen << w.yearLabel->text();
            QTest::mouseClick(back, Qt::LeftButton);
            // The first 21 characters are "Rok szkolny 1900/1901", without the days of that year.
            // One step away from the limit, the other button must be enabled again.
            seen << w.yearLabel->text().left(21) << QString::number(beyond->isEnabled());
        });
        // Both entries are in the diary in every round, and the asked year decides which one the
        // table shows: Łacina for 1 and 1900, Greka for 9999 and 10000.
        const bool early = c.asked.year() < 2000;
        EXPECT_EQ(seen, QStringList({QString::fromUtf8(c.year),
                                     early ? QString::fromUtf8("Łacina|5|5,00|5|-|-|5,00|5|0|0")
                                           : QStringLiteral("Greka|4|4,00|4|-|-|4,00|4|0|0"),
                                     QStringLiteral("0"), QStringLiteral("1"), QString::fromUtf8(c.year),
                                     QString::fromLatin1(c.stepped), QStringLiteral("1")}));
    }
}

// Today is day 0: 26 days are left in March and 4 follow in April, which makes 4 April the last
// day and leaves out Biologia on the 5th. Rows go by date although the file is not in that order,
// and a day's test comes before its quiz.
TEST(TestsWindow, ListsTodayAndTheNext30DaysWithWhatIsTypedNow) {
    StatsHarness h;
    h.form->entryEditor().quizFields()[0]->setText(QStringLiteral("Muzyka")); // today's quiz, not stored yet
    QStringList rows;
    QString period;
    h.whileOpen("FlatButton32", [&](QDialog&) {
        rows = rowsOf(h.upcomingTestsWindow->testsTable);
        period = h.upcomingTestsWindow->periodLabel->text();
        EXPECT_FALSE(h.upcomingTestsWindow->noTestsLabel->isVisible());
    });
    EXPECT_EQ(period, QStringLiteral("Od 5 marca 2004 do 4 kwietnia 2004"));
    EXPECT_EQ(rows,
              strings({"5 marca 2004|Piątek|Sprawdzian|Fizyka", "5 marca 2004|Piątek|Kartkówka|Muzyka",
                       "12 marca 2004|Piątek|Kartkówka|Chemia", "20 marca 2004|Sobota|Sprawdzian|Geografia",
                       "2 kwietnia 2004|Piątek|Sprawdzian|Polski"}));
}

TEST(TestsWindow, AnEmptyListSaysSo) {
    // Biologia is one day too late, and a quiz of three spaces on 6 March, inside the period,
    // counts as none.
    StatsHarness h(diaryOf({{"2004-04-05", {}, "Biologia"}, {"2004-03-06", {}, "   "}}));
    h.whileOpen("FlatButton32", [&](QDialog&) {
        EXPECT_EQ(h.upcomingTestsWindow->testsTable->rowCount(), 0);
        EXPECT_TRUE(h.upcomingTestsWindow->noTestsLabel->isVisible());
        EXPECT_EQ(h.upcomingTestsWindow->noTestsLabel->text(),
                  QStringLiteral("Brak sprawdzianów i kartkówek w najbliższych 30 dniach."));
    });
}

TEST(TestsWindow, ADoubleClickOrEnterShowsTheDayAfterStoringTheOneOnScreen) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "double click");
        StatsHarness h;
        h.form->entryEditor().noteField()->setPlainText(QStringLiteral("typed today"));
        h.whileOpen("FlatButton32", [&](QDialog& window) {
            QTableWidget* table = h.upcomingTestsWindow->testsTable;
            // Rows 0 and 1 are Fizyka and Chemia. A quiz typed for today, as in the test of the
            // full list, would push Geografia to row 3.
            const int row = 2; // 20 March, Geografia
            if (byKey) {
                table->setCurrentCell(row, 0);
                QTest::keyClick(table, Qt::Key_Return);
            } else {
                const QRect cell = table->visualItemRect(table->item(row, 3));
                // As the desktop delivers it: a click, then the second press as a double click.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            }
            // Checked inside the callback, because whileOpen itself closes a window that is still
            // open afterwards.
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 20));
        EXPECT_EQ(h.form->entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-20"));
        EXPECT_EQ(h.form->entryEditor().testField()->text(), QStringLiteral("Geografia"));
        // The day shown before was stored in its slot, with what was typed.
        TDiaryEntry stored;
        const QByteArray file = readFileBytes(h.diaryPath());
        // Still seven records, so 5 March was written over its own, the first in the file, and not
        // appended. The size check also guards the copy below, which reads a whole record from the
        // start.
        ASSERT_EQ(file.size(), 7 * TDiaryEntry::Size);
        std::copy_n(file.constData(), TDiaryEntry::Size, stored.bytes.data());
        EXPECT_EQ(stored.text(DiaryField::OtherNote), QStringLiteral("typed today"));
        EXPECT_EQ(stored.text(DiaryField::TestSubject), QStringLiteral("Fizyka"));
    }
}

namespace {

// The calendar's date formats: every marked day, with "B" for bold, "T" for a test's colour and "W" for
// the white face of a day without classes.
QStringList calendarMarks(QCalendarWidget* calendar) {
    QStringList marks;
    // dateTextFormat() returns the map by value, so one copy is kept: cbegin() and cend() must
    // belong to the same map. It is sorted by date, and so is the result.
    const auto formats = calendar->dateTextFormat();
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        QString mark = it.key().toString(Qt::ISODate);
        if (it.value().fontWeight() == QFont::Bold)
            mark += QLatin1Char('B');
        // An unset colour is black and matches neither this red nor the white below. The letters
        // keep a fixed order, so a bold test day reads 2004-03-05BT.
        if (it.value().foreground().color() == QColor(0xC0, 0x00, 0x00))
            mark += QLatin1Char('T');
        if (it.value().background().color() == QColor(Qt::white))
            mark += QLatin1Char('W');
        marks << mark;
    }
    return marks;
}

} // namespace

// Marks follow what is stored, not what is typed: a click on a day first stores the one on screen,
// and only then does that day's mark change. A stored day is bold and gets the T when it has a
// test; 12 March has only a quiz and stays B.
TEST(CalendarMarks, OnlyTheVisibleMonthIsMarkedAndSavesAddTheirDays) {
    StatsHarness h;
    QCalendarWidget* calendar = h.form->calendar().widget();
    EXPECT_EQ(calendarMarks(calendar), strings({"2004-03-05BT", "2004-03-12B", "2004-03-20BT"}));

    calendar->setCurrentPage(2004, 4); // Easter on 11 April: its break from Thursday 8 to Tuesday 13
    EXPECT_EQ(calendarMarks(calendar), strings({"2004-04-02BT", "2004-04-05BT", "2004-04-08W", "2004-04-09W",
                                                "2004-04-10W", "2004-04-11W", "2004-04-12W", "2004-04-13W"}));
    calendar->setCurrentPage(2004, 2);
    EXPECT_TRUE(calendarMarks(calendar).isEmpty());

    h.clickDay(QDate(2004, 3, 9)); // a new day: marked once it is stored
    EXPECT_EQ(calendarMarks(calendar), strings({"2004-03-05BT", "2004-03-12B", "2004-03-20BT"}));
    h.form->entryEditor().testField()->setText(QStringLiteral("Chemia"));
    h.clickDay(QDate(2004, 3, 10));
    EXPECT_EQ(calendarMarks(calendar),
              strings({"2004-03-05BT", "2004-03-09BT", "2004-03-12B", "2004-03-20BT"}));
    h.form->entryEditor().testField()->clear();
    h.clickDay(QDate(2004, 3, 20)); // 10 March stored without a test; 20 March's test is on screen
    EXPECT_EQ(calendarMarks(calendar),
              strings({"2004-03-05BT", "2004-03-09BT", "2004-03-10B", "2004-03-12B", "2004-03-20BT"}));
    h.form->entryEditor().testField()->clear();
    h.clickDay(QDate(2004, 3, 20)); // the same day again: stored without its test
    EXPECT_EQ(calendarMarks(calendar),
              strings({"2004-03-05BT", "2004-03-09BT", "2004-03-10B", "2004-03-12B", "2004-03-20B"}));
}
