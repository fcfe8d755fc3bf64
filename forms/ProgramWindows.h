#pragma once

// The program's windows, each created once and in the program's order (the main window first, which
// reads the notes, the diary and the settings while it is created), and their one owner: the
// secondary windows are given the main window (DiaryScreen), the main window reaches them only through
// this type (SecondaryWindows). They are destroyed in the reverse order. The program, the screenshot
// tool and the window tests all start the windows through this one type.

#include <memory>

#include "diary/LessonPlan.h"
#include "forms/SecondaryWindows.h"

class WindowPlatform;
class TForm1;
class TOProgramie;
class UpcomingTestsWindow;
class AveragesWindow;
class SearchWindow;
class ExportWindow;
class TUstawPlanLekcji;
class TUstawienia;
class Tdrukuj_wpis;
class HomeworkBook;
class HomeworkWindow;
class HomeworkAddBox;
class TestsMirror;

struct ProgramWindows : SecondaryWindows {
    explicit ProgramWindows(WindowPlatform& platform);
    ~ProgramWindows() override;
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The homework of the folder zadania/ beside the program: made before the main window, which shows it
    // beside the day's date, and read once the window is up (startFollowingFolders).
    std::unique_ptr<HomeworkBook> homeworkBook;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TUstawPlanLekcji> UstawPlanLekcji;
    std::unique_ptr<TOProgramie> OProgramie;
    std::unique_ptr<TUstawienia> Ustawienia;
    std::unique_ptr<Tdrukuj_wpis> drukuj_wpis;
    std::unique_ptr<AveragesWindow> averagesWindow;
    std::unique_ptr<UpcomingTestsWindow> upcomingTestsWindow;
    std::unique_ptr<SearchWindow> searchWindow;
    std::unique_ptr<ExportWindow> exportWindow;
    std::unique_ptr<HomeworkWindow> homeworkWindow;
    std::unique_ptr<HomeworkAddBox> homeworkAddBox;
    // The tests and quizzes as events in kalendarz/ beside the program, following every stored day;
    // made once the window shows.
    std::unique_ptr<TestsMirror> testsMirror;

    // After the main window is shown: reads the homework, brings the tests' calendar folder up to the
    // diary, and from then on follows both. Nothing here holds up the first showing of the window.
    void startFollowingFolders();

    void showModal(Window window) override;
    const TLessonPlan& reloadedLessonPlan() override;

private:
    template <typename Sync> void syncTestsMirror(Sync sync);

    WindowPlatform& m_platform;
    TLessonPlan m_planForDueDays; // the plan as it was when the add box was opened
    bool m_mirrorFailed = false;  // told once; the next start tries again
};
