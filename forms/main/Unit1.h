#pragma once

// The main window, a facade over its parts. It owns the diary table (DiaryTable, EntryCount) and is
// the only writer of the diary file dane.ekd beside the program: the file is read once while the
// window is created and rewritten whole by every save. A save runs when the user picks a day in the
// calendar and when the window closes; the entry editor always shows the day whose key it holds
// (EntryEditor::shownKey).
// Its parts, each with its own controls and state: the calendar with its marks and the school's days
// off (DiaryCalendar), the entry editor with its fields, date captions and field commands
// (EntryEditor: the window finds the stored entry it shows and stores what it holds, Unit1Entry.cpp),
// the side panel's menus (SidePanel, whose commands are this window's FlatButtonNNClick handlers,
// Unit1MenuCommands.cpp), the notes pad kept in Notatki.ekd (NotesPad).
// The other windows are reached only through SecondaryWindows: the lesson plan (LoadDaySubjects asks
// for it read again and gives the editor a weekday's lessons, Unit1Plan.cpp), the print preview and the
// About window (Unit1About.cpp), the settings window, which alone stores Ustawienia/Ustawienia.ini
// (ApplySettings reads it, Unit1Settings.cpp, with the backup copies), and the statistics, search and
// export windows, which read the table and the entry on screen and store nothing (Unit1Stats.cpp).
// Frame, clock and closing: Unit1.cpp; the controls' places: Unit1Layout.cpp; title animation:
// Unit1Title.cpp; keyboard shortcuts: Unit1Keys.cpp; the search for the nearest test: Unit1Search.cpp.

#include <array>
#include <functional>

#include <QDate>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "diary/DiaryTable.h"
#include "forms/DiaryScreen.h"
#include "forms/SecondaryWindows.h"

class FlatButton;
class FlatHint;
class FlatPanel;
class FlatProgressBar;
class FlatSpeedButton;
class NotesPad;
class DiaryCalendar;
class EntryEditor;
class SidePanel;
class HomeworkBook;
class HomeworkMarker;
class WindowPlatform;
class QLabel;
class QTimer;
class TitleLine;

class TForm1 : public QWidget, public DiaryScreen {
public:
    explicit TForm1(WindowPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    // The diary.
    ::DiaryTable DiaryTable;
    int EntryCount = 0;
    QString DiaryFilePath;

    // Storing and showing a day: the entry on screen stored (SpeedButton1Click, which writes the file),
    // then the day chosen in the calendar shown.
    void SpeedButton1Click();
    void KalendarzClick();

    // The program's other windows, shown by the commands below; none while they are not there.
    void setSecondaryWindows(SecondaryWindows* windows) { m_windows = windows; }

    // Homework (Unit1Homework.cpp): the book the window shows beside the day's date, the two commands,
    // and who hears that a day was stored (the tests' calendar folder follows the diary).
    void setHomework(HomeworkBook* book);
    void addHomework();  // Ctrl+D and "Dodaj zadanie": the add box for the day on screen
    void showHomework(); // Ctrl+Shift+D and "Zadania domowe"
    using EntryStored = std::function<void(QDate day, const TDiaryEntry* stored)>;
    void setEntryStoredListener(EntryStored listener) { m_entryStored = std::move(listener); }
    // The day on screen; invalid before one is shown.
    QDate shownDay() const;
    // The subjects of the day on screen, as its lesson fields hold them.
    QStringList shownLessons() const;

    // Print preview and About window.
    void FlatButton2Click(); // shows the entry print preview modally
    void Oprogramie1Click(); // shows the About window modally
    void StronaWWW1Click();  // opens the maker's web site

    // Lesson plan.
    void FlatSpeedButton1Click(); // shows the plan window modally
    void LadujClick();
    void LoadDaySubjects();

    // Settings, applied from the settings file at start-up and after every store.
    QString SettingsFileName;
    void ApplySettings() override;
    void FlatButton29Click(); // shuts InneMenu and shows the settings window modally

    // Backup copies.
    void Utwrzkopi1Click();   // copies dane.ekd into kopie under a name the pupil types
    void Wczytajkopi1Click(); // starts the restore program Kopia.exe and goes on at once

    // The side panel (SidePanel.h): its menus, their opening and the keyboard in them.
    SidePanel& sidePanel() const { return *m_sidePanel; }
    void CollapseSubMenus();
    void FormMouseMove();
    void FlatButton18Click();
    void FlatButton19Click();
    void FlatButton21Click();
    void FlatButton13Click();
    void FlatButton14Click();
    void FlatButton15Click();
    void FlatButton16Click();
    void FlatButton7Click();
    void FlatButton8Click();
    void FlatButton23Click();
    void FlatButton12Click();
    void FlatButton11Click();

    // Statistics: the windows of the sixth side menu.
    void FlatButton31Click(); // shows "Średnie ocen" modally
    void FlatButton32Click(); // shows "Sprawdziany" modally
    void FlatButton33Click(); // shows "Szukaj w dzienniku" modally; Ctrl+F anywhere in the window too
    void FlatButton34Click(); // shows "Eksport" modally
    // The entry as the fields hold it now, under the key of the day on screen; nothing is stored.
    TDiaryEntry EntryOnScreen() const override;
    // Shows a day as a click on it in the calendar does: the day on screen is stored first.
    void ShowDayInCalendar(QDate date) override;
    // What the secondary windows see of this window besides (DiaryScreen).
    QWidget* screenWindow() override { return this; }
    const ::DiaryTable& diaryTable() const override { return DiaryTable; }
    ShownEntry shownEntry() const override;
    DaySpan calendarDays() const override;

    // Keyboard (Unit1Keys.cpp): the shortcuts' commands besides the side menu's.
    void storeEntryNow();   // Ctrl+S: the store of a day change, without changing the day
    void showPreviousDay(); // Alt+Left
    void showNextDay();     // Alt+Right
    void showToday();       // Alt+Home, and a click on the calendar picture Image2
    void enterSidePanel();  // F10: the focus on "Wpis", its sub-menu open

    // The title animation: the five texts, the text shown (1 to 5) and the next letter of it to type.
    void Timer2Timer();
    std::array<QString, 5> TitleTexts;
    int TitleIndex = 1;
    int TitleLetter = 0;

    // Frame.
    // Closes the window as "Koniec" does, for a termination request or the end of the desktop session.
    // True only when the close step ran now and every store succeeded, the window then being closed:
    // a request while a close step is already under way (its error box up) runs none and says false.
    bool closeForTermination();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FlatButton6Click();
    void Timer1Timer();

    // Frame and panels.
    FlatPanel* Panel7 = nullptr;
    QLabel* Belka = nullptr;
    TitleLine* Napis = nullptr;
    FlatSpeedButton* SpeedButton3 = nullptr;
    FlatSpeedButton* SpeedButton2 = nullptr;
    FlatPanel* LeftFramePanel = nullptr;
    FlatPanel* Panel6 = nullptr;
    FlatPanel* Panel5 = nullptr;
    FlatPanel* Panel = nullptr;
    FlatPanel* Panel3 = nullptr;
    FlatPanel* Panel2 = nullptr;
    FlatPanel* Panel4 = nullptr;
    FlatPanel* ppanel = nullptr;
    FlatButton* FlatButton6 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr; // the calendar picture: a click shows today
    FlatHint* FlatHint1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // Hidden commands: the store, the plan window, the day's lessons.
    FlatSpeedButton* SpeedButton1 = nullptr;
    FlatSpeedButton* FlatSpeedButton1 = nullptr;
    FlatSpeedButton* Laduj = nullptr;

    // The calendar (DiaryCalendar.h): the day chosen, the days offered, the month's marks.
    DiaryCalendar& calendar() const { return *m_calendar; }
    // The entry editor (EntryEditor.h): the day's fields, its date in words, the field commands.
    EntryEditor& entryEditor() const { return *m_entryEditor; }
    // The notes pad (NotesPad.h).
    NotesPad& notesPad() const { return *m_notesPad; }

    // Nearest test.
    void FlatButton4Click();
    FlatButton* FlatButton4 = nullptr;
    FlatProgressBar* postep = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void buildFrame();
    void buildEntryEditor();
    void buildHiddenCommands();
    void buildNearestTestSearch();
    void buildSideMenus();
    void buildTitleAnimation();
    void buildShortcuts();
    void showStatisticsWindow(SecondaryWindows::Window window);
    void showModal(SecondaryWindows::Window window);
    // Shows the stored entry of the day, in the table or kept past it; nothing for a day without one.
    void ShowEntry(const QString& dateText);

    WindowPlatform& m_platform;
    SecondaryWindows* m_windows = nullptr;
    NotesPad* m_notesPad = nullptr;
    DiaryCalendar* m_calendar = nullptr;
    EntryEditor* m_entryEditor = nullptr;
    HomeworkMarker* m_homeworkMarker = nullptr;
    EntryStored m_entryStored;
    SidePanel* m_sidePanel = nullptr;
    bool m_closeStepStored = false; // the last close step stored the entry and the notes
};
