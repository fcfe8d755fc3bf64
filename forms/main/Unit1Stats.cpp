// The main window's side of the statistics: the "Statystyki" commands (the search and the exports
// among them) and the entry on screen as the windows read it.

#include "controls/FlatPanel.h"
#include "diary/DiaryStats.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/Unit1.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

// The windows change nothing in the main window while they show, so their sub-menu shuts first.
void TForm1::showStatisticsWindow(SecondaryWindows::Window window) {
    CollapseSubMenus();
    showModal(window);
}

void TForm1::showModal(SecondaryWindows::Window window) {
    if (m_windows != nullptr)
        m_windows->showModal(window);
}

void TForm1::FlatButton31Click() {
    showStatisticsWindow(SecondaryWindows::Window::Averages);
}

void TForm1::FlatButton32Click() {
    showStatisticsWindow(SecondaryWindows::Window::UpcomingTests);
}

void TForm1::FlatButton33Click() {
    showStatisticsWindow(SecondaryWindows::Window::Search);
}

void TForm1::FlatButton34Click() {
    showStatisticsWindow(SecondaryWindows::Window::Export);
}

TDiaryEntry TForm1::EntryOnScreen() const {
    return m_entryEditor->entryOnScreen(m_entryEditor->shownKey());
}

ShownEntry TForm1::shownEntry() const {
    return m_entryEditor->shownEntry();
}

DaySpan TForm1::calendarDays() const {
    return m_calendar->days();
}

void TForm1::ShowDayInCalendar(QDate date) {
    m_calendar->setDate(date);
    runGuarded(m_platform, [this] { KalendarzClick(); });
}
