// The main window's side of the statistics: the "Statystyki" commands, the entry on screen as the
// windows read it, and the calendar's marks of the visible month.

#include <QCalendarWidget>
#include <QTextCharFormat>

#include "controls/FlatPanel.h"
#include "diary/DiaryStats.h"
#include "forms/main/Unit1.h"
#include "forms/stats/Unit10.h"
#include "forms/stats/Unit11.h"
#include "platform/ErrorBoundary.h"
#include "platform/Platform.h"

namespace {

const QColor TestDayColor(0xC0, 0x00, 0x00);

} // namespace

// Both windows change nothing in the main window while they show, so their sub-menu shuts first.
void TForm1::FlatButton31Click() {
    StatystykiMenu->resize(StatystykiMenu->width(), 0);
    if (SrednieOcen != nullptr)
        SrednieOcen->exec();
}

void TForm1::FlatButton32Click() {
    StatystykiMenu->resize(StatystykiMenu->width(), 0);
    if (Sprawdziany != nullptr)
        Sprawdziany->exec();
}

TDiaryEntry TForm1::EntryOnScreen() const {
    TDiaryEntry entry;
    storeFieldsInSlot(entry, shownKey());
    return entry;
}

void TForm1::ShowDayInCalendar(QDate date) {
    setCalendarDate(date);
    runGuarded(m_platform, [this] { KalendarzClick(); });
}

// Only the month on show carries formats; those of the month shown before are dropped.
void TForm1::MarkCalendarMonth() {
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
