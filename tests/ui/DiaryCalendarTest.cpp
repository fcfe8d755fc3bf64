// The main window's calendar on its own: which days it reports as chosen and how it marks a month.

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTest>
#include <QTextCharFormat>

#include "forms/main/DiaryCalendar.h"
#include "support/TestDiary.h"
#include "ui/MainWindowHarness.h"

namespace {

struct CalendarOnPanel {
    FakePlatform platform{QString()};
    DiaryTable table = tableOf({{"2004-03-05", {}, "Fizyka"}, {"2004-03-10", {{"Polski", "5"}}}});
    QWidget panel;
    int chosen = 0;
    DiaryCalendar calendar{platform, table, &panel, [this] { ++chosen; }};
};

} // namespace

TEST(DiaryCalendar, ReportsEveryDayThePupilChoosesOnceAndNoDayTheProgramSets) {
    CalendarOnPanel c;
    c.panel.show();
    c.calendar.setDate(QDate(2004, 3, 5));
    EXPECT_EQ(c.chosen, 0);
    EXPECT_EQ(c.calendar.selectedDate(), QDate(2004, 3, 5));

    clickCalendarDay(c.calendar.widget(), QDate(2004, 3, 10));
    EXPECT_EQ(c.chosen, 1) << "a new day";
    clickCalendarDay(c.calendar.widget(), QDate(2004, 3, 10));
    EXPECT_EQ(c.chosen, 2) << "the day already shown, clicked again";
    QTest::keyClick(c.calendar.widget()->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")),
                    Qt::Key_Right);
    EXPECT_EQ(c.chosen, 3) << "a day chosen with the keyboard";
    EXPECT_EQ(c.calendar.selectedDate(), QDate(2004, 3, 11));
}

TEST(DiaryCalendar, ADateBeyondTheOfferedDaysShowsTheNearestAndNoDayKeepsTheSelection) {
    CalendarOnPanel c;
    c.calendar.setDate(QDate(2004, 3, 5));
    c.calendar.setDate(QDate());
    EXPECT_EQ(c.calendar.selectedDate(), QDate(2004, 3, 5));
    c.calendar.setDate(c.calendar.days().last.addDays(10));
    EXPECT_EQ(c.calendar.selectedDate(), c.calendar.days().last);
    c.calendar.setDate(QDate(1066, 10, 14));
    EXPECT_EQ(c.calendar.selectedDate(), c.calendar.days().first);
    EXPECT_EQ(c.chosen, 0);
}

TEST(DiaryCalendar, MarksTheShownMonthsEntryDaysBoldAndTestDaysRedAndForgetsTheMonthBefore) {
    CalendarOnPanel c;
    c.calendar.setDate(QDate(2004, 3, 1));
    c.calendar.markMonth();
    QCalendarWidget* widget = c.calendar.widget();
    const QTextCharFormat test = widget->dateTextFormat(QDate(2004, 3, 5));
    const QTextCharFormat entry = widget->dateTextFormat(QDate(2004, 3, 10));
    const QTextCharFormat plain = widget->dateTextFormat(QDate(2004, 3, 11));
    EXPECT_EQ(test.fontWeight(), QFont::Bold);
    EXPECT_EQ(test.foreground().color(), QColor(0xC0, 0x00, 0x00));
    EXPECT_EQ(entry.fontWeight(), QFont::Bold);
    EXPECT_FALSE(entry.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_NE(plain.fontWeight(), QFont::Bold);

    widget->setCurrentPage(2004, 4); // the page change marks April, which has no entry
    EXPECT_NE(widget->dateTextFormat(QDate(2004, 3, 5)).fontWeight(), QFont::Bold);
}

TEST(DiaryCalendar, ADayWithoutClassesShowsWhiteWithItsReasonForTheHintAndTheScreenReader) {
    CalendarOnPanel c;
    c.calendar.setDate(QDate(2026, 11, 11));
    QCalendarWidget* widget = c.calendar.widget();
    const QWidget* days = widget->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
    EXPECT_EQ(days->accessibleDescription(), QStringLiteral("Święto Niepodległości"));
    EXPECT_EQ(widget->dateTextFormat(QDate(2026, 11, 11)).background().color(), QColor(Qt::white));
    EXPECT_EQ(c.calendar.dayOffReason(QDate(2026, 11, 1)), QStringLiteral("Wszystkich Świętych"));

    c.calendar.setDate(QDate(2026, 11, 14)); // a Saturday: days off every week are not marked
    EXPECT_EQ(days->accessibleDescription(), QString());
    EXPECT_FALSE(widget->dateTextFormat(QDate(2026, 11, 14)).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_FALSE(widget->dateTextFormat(QDate(2026, 11, 12)).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(c.chosen, 0);
}
