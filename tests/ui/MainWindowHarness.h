#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>
#include <QTimer>

#include "controls/FlatSpeedButton.h"
#include "fakes/FakePlatform.h"
#include "forms/ProgramWindows.h"
#include "forms/about/Unit3.h"
#include "forms/export/ExportWindow.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/NotesPad.h"
#include "forms/main/SidePanel.h"
#include "forms/main/Unit1.h"
#include "forms/plan/Unit2.h"
#include "forms/print/Unit9.h"
#include "forms/search/SearchWindow.h"
#include "forms/settings/Unit8.h"
#include "forms/statistics/AveragesWindow.h"
#include "forms/statistics/UpcomingTestsWindow.h"

class FlatButton;
class FlatPanel;
class QCalendarWidget;
class QWidget;

// A main window on a temporary program folder with the fake platform.
struct MainWindowHarness {
    QTemporaryDir folder;
    FakePlatform platform{folder.path()};
    // The program's windows, created as the program creates them; the pointers below name them.
    std::unique_ptr<ProgramWindows> windows;
    TForm1* form = nullptr;
    TUstawPlanLekcji* planWindow = nullptr;
    TOProgramie* aboutWindow = nullptr;
    TUstawienia* settingsWindow = nullptr;
    Tdrukuj_wpis* printPreview = nullptr;
    AveragesWindow* averagesWindow = nullptr;
    UpcomingTestsWindow* upcomingTestsWindow = nullptr;
    SearchWindow* searchWindow = nullptr;
    ExportWindow* exportWindow = nullptr;

    // Lays the standard settings file, as the build does beside the program: without one the start-up
    // reports the missing delay.
    MainWindowHarness();

    QString diaryPath() const { return folder.filePath(QStringLiteral("dane.ekd")); }
    QString planPath() const { return folder.filePath(QStringLiteral("plan.ekd")); }
    QString notesPath() const { return folder.filePath(QStringLiteral("Notatki.ekd")); }
    QString settingsPath() const { return folder.filePath(QStringLiteral("Ustawienia/Ustawienia.ini")); }
    // Lays an empty diary, empty notes and an empty plan, so that the start shows no message; a test
    // then replaces or removes the file it is about.
    void prepareQuietStart();
    // Creates the windows in the program's order and shows the main window.
    TForm1& start();
    void restart(); // a new run of the program on the same folder
    // Chooses a day in the calendar with the mouse, as the user does.
    void clickDay(QDate date);
    // Every entry field's text, in record order.
    QStringList fieldTexts() const;
    void fillEveryField(const QString& prefix);
    // The main window's side-menu panel or button of that object name; null when there is none.
    FlatPanel* menu(const char* name) const;
    FlatButton* button(const char* name) const;
    // A mouse move without a button pressed, as the pointer passing over the control.
    static void hover(QWidget* control, QPoint at = {5, 5});
};

// Shows a secondary window as the program does, modally, by `open` (the main window's command), runs
// `whileShown` on it while it is up and then `close` (its own button); expects the window up during the
// step and hidden after it.
template <class Window, class Open, class Step, class Close>
void whileShownModally(Window& window, Open open, Step whileShown, Close close) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(window.isVisible());
        whileShown(window);
        ran = true;
        close(window);
    });
    open();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(window.isVisible());
}

// Clicks the day in the calendar with the mouse, its month shown first; throws when the calendar does
// not take it.
void clickCalendarDay(QCalendarWidget* calendar, QDate date);
