#pragma once

// The window "Sprawdziany": every test and quiz of today and the next 30 days, in date order, read
// from the main window's table and the entry on screen as the fields hold it at the showing; it
// stores nothing itself. A double click or Enter on a row shows that day in the main window as a
// click in its calendar does (the day on screen is stored first) and closes the window. Below the
// list, "Przypominaj po zalogowaniu" shows whether the login reminder's autostart entry is there and
// points at this program; ticking it writes the entry, clearing it removes the entry. A program whose
// path no entry can hold is refused with the reason, and the box stays clear.

#include <QDate>
#include <QList>

#include "controls/FramedWindow.h"

class FlatButton;
class FlatCheckBox;
class QLabel;
class QTableWidget;
class DiaryScreen;

class UpcomingTestsWindow : public FramedWindow {
public:
    UpcomingTestsWindow(WindowPlatform& platform, DiaryScreen* screen);

    void windowShow();
    void testsTableActivated(int row);
    void closeButtonClick(); // "Zamknij"
    void reminderBoxClick();

    QLabel* titleLabel = nullptr;   // the title
    QLabel* periodLabel = nullptr;  // the days the list covers
    QLabel* noTestsLabel = nullptr; // shown when the list is empty
    QLabel* hintLabel = nullptr;
    QTableWidget* testsTable = nullptr;
    FlatCheckBox* reminderBox = nullptr; // the login reminder
    FlatButton* closeButton = nullptr;
    QString programPath; // the program the reminder's entry starts: Vardel of this program folder

protected:
    void createControls() override;
    void showEvent(QShowEvent* event) override;

private:
    DiaryScreen* m_screen;
    QList<QDate> m_rowDates;
};
