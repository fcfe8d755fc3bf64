#pragma once

// The window "Sprawdziany": every test and quiz of today and the next 30 days, in date order, read
// from the main window's table and the entry on screen as the fields hold it at the showing; it
// stores nothing itself. A double click or Enter on a row shows that day in the main window as a
// click in its calendar does (the day on screen is stored first) and closes the window. Below the
// list, "Przypominaj po zalogowaniu i wieczorem" shows whether the reminder is on: the login's
// autostart entry and the evening's systemd user timer (ReminderSetup) both there and starting this
// program. Ticking it writes both, clearing it removes both, and a running user manager is told
// (systemctl --user, in the background). A program whose path either cannot hold is refused with the
// reason, and the box stays clear. "Godzina przypomnienia wieczorem:" picks the timer's hour, stored
// in the settings file (Reminders::eveningHour); with the reminder on, a new hour rewrites the timer.

#include <functional>

#include <QDate>
#include <QList>
#include <QStringList>

#include "controls/FramedWindow.h"

class FlatButton;
class FlatCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class DiaryScreen;

class UpcomingTestsWindow : public FramedWindow {
public:
    UpcomingTestsWindow(WindowPlatform& platform, DiaryScreen* screen);

    void windowShow() override;
    void testsTableActivated(int row);
    void closeButtonClick(); // "Zamknij"
    void reminderBoxClick();
    void eveningHourBoxChanged(int hour);

    QLabel* titleLabel = nullptr;   // the title
    QLabel* periodLabel = nullptr;  // the days the list covers
    QLabel* noTestsLabel = nullptr; // shown when the list is empty
    QLabel* hintLabel = nullptr;
    QTableWidget* testsTable = nullptr;
    FlatCheckBox* reminderBox = nullptr; // the reminder at login and in the evening
    QLabel* eveningHourLabel = nullptr;
    QSpinBox* eveningHourBox = nullptr; // the evening's hour, "12:00" to "23:00"
    FlatButton* closeButton = nullptr;
    QString programPath; // the program the reminder starts: Vardel of this program folder
    // Hands `systemctl --user` commands to the running user manager without waiting (runUserManager);
    // tests record them instead.
    std::function<void(const QList<QStringList>&)> tellUserManager;

protected:
    void createControls() override;

private:
    void showHour(int hour);
    QString settingsFile() const;

    DiaryScreen* m_screen;
    QList<QDate> m_rowDates;
    int m_shownHour = 0; // the hour stored, which the hour box shows
};
