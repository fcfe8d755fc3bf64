#pragma once

class TLessonPlan;

// The program's windows other than the main window, as the main window reaches them: shown modally by
// their kind, and the lesson plan read again from its file. ProgramWindows owns the windows and
// answers; the main window holds none of them.
class SecondaryWindows {
public:
    enum class Window {
        LessonPlan,
        About,
        Settings,
        PrintPreview,
        Averages,
        UpcomingTests,
        Search,
        Export,
        Homework,
        AddHomework
    };

    virtual ~SecondaryWindows() = default;
    virtual void showModal(Window window) = 0;
    // The plan window reads plan.ekd again; the plan it then shows.
    virtual const TLessonPlan& reloadedLessonPlan() = 0;
};
