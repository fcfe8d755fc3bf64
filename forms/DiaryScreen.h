#pragma once

#include <array>

#include <QDate>
#include <QString>

#include "diary/DiaryEntry.h"
#include "platform/RegionalSettings.h"

class DiaryTable;
class QWidget;

// The texts of the entry on screen as its fields show them, with the day in Polish words: what a
// print of the entry shows.
struct ShownEntry {
    QString date;
    QString test;
    QString quiz1;
    QString quiz2;
    std::array<QString, 8> subjects;
    std::array<QString, 8> marks;
    QString note;
};

// What the secondary windows see of the main window and may ask of it: the diary (read only), the
// entry on screen, the calendar's days, and two requests. The main window gives it; a test may give a
// secondary window a stand-in instead.
class DiaryScreen {
public:
    virtual ~DiaryScreen() = default;

    // The window the secondary windows are placed over.
    virtual QWidget* screenWindow() = 0;
    virtual const DiaryTable& diaryTable() const = 0;
    // The entry as the fields hold it now, under the key of the day on screen; nothing is stored.
    virtual TDiaryEntry EntryOnScreen() const = 0;
    virtual ShownEntry shownEntry() const = 0;
    // The days the calendar offers.
    virtual DaySpan calendarDays() const = 0;
    // Shows a day as a click on it in the calendar does: the day on screen is stored first.
    virtual void ShowDayInCalendar(QDate date) = 0;
    // Applies the settings file again, after the settings window has stored it.
    virtual void ApplySettings() = 0;
};

// The window a secondary window given the screen is placed over; none without a screen.
inline QWidget* screenWindowOf(DiaryScreen* screen) {
    return screen != nullptr ? screen->screenWindow() : nullptr;
}
