// The main window's side of the statistics: the "Statystyki" commands (the search and the exports
// among them), the entry on screen as the
// windows read it, and the calendar's marks of the visible month.

#include <QCalendarWidget>
#include <QLabel>
#include <QTextCharFormat>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "diary/DiaryStats.h"
#include "forms/export/ExportWindow.h"
#include "forms/main/Unit1.h"
#include "forms/search/SearchWindow.h"
#include "forms/statistics/AveragesWindow.h"
#include "forms/statistics/UpcomingTestsWindow.h"
#include "platform/ErrorBoundary.h"
#include "platform/Platform.h"

namespace {

const QColor TestDayColor(0xC0, 0x00, 0x00);

} // namespace

// The windows change nothing in the main window while they show, so their sub-menu shuts first.
void TForm1::showStatisticsWindow(QDialog* window) {
    CollapseSubMenus();
    if (window != nullptr)
        window->exec();
}

void TForm1::FlatButton31Click() {
    showStatisticsWindow(averagesWindow);
}

void TForm1::FlatButton32Click() {
    showStatisticsWindow(upcomingTestsWindow);
}

void TForm1::FlatButton33Click() {
    showStatisticsWindow(searchWindow);
}

void TForm1::FlatButton34Click() {
    showStatisticsWindow(exportWindow);
}

TDiaryEntry TForm1::EntryOnScreen() const {
    TDiaryEntry entry;
    storeFieldsInSlot(entry, shownKey());
    return entry;
}

ShownEntry TForm1::shownEntry() const {
    ShownEntry shown;
    shown.date = Label8->text();
    shown.test = Combobox1->text();
    shown.quiz1 = Combobox2->text();
    shown.quiz2 = Combobox3->text();
    for (int row = 0; row < 8; ++row) {
        shown.subjects[row] = SubjectEdits[row]->text();
        shown.marks[row] = MarkEdits[row]->text();
    }
    shown.note = RichEdit1->text();
    return shown;
}

DaySpan TForm1::calendarDays() const {
    return {Kalendarz->minimumDate(), Kalendarz->maximumDate()};
}

void TForm1::ShowDayInCalendar(QDate date) {
    setCalendarDate(date);
    runGuarded(m_platform, [this] { KalendarzClick(); });
}

// Only the month on show carries formats; those of the month shown before are dropped.
void TForm1::markCalendarMonth() {
    const int year = Kalendarz->yearShown();
    const int month = Kalendarz->monthShown();
    const DiaryStats::MonthMarks marks =
        DiaryStats::monthMarks(DiaryTable, m_platform.regionalSettings(), year, month);
    Kalendarz->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat entryDay;
    entryDay.setFontWeight(QFont::Bold);
    for (int day : marks.entryDays)
        Kalendarz->setDateTextFormat(QDate(year, month, day), entryDay);
    QTextCharFormat testDay = entryDay;
    testDay.setForeground(TestDayColor);
    for (int day : marks.testDays)
        Kalendarz->setDateTextFormat(QDate(year, month, day), testDay);
}
