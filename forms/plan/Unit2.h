#pragma once

// The lesson-plan window. It owns the plan record and is the only reader and writer of plan.ekd
// beside the program: the file is read while the window is created and again by every load of a
// day's subjects (the main window's LoadDaySubjects), and written by "Zapisz plan lekcji". The 40
// boxes hold what the pupil is editing until the next saving or loading.

#include <array>

#include "controls/FramedWindow.h"
#include "diary/LessonPlan.h"

class FlatButton;
class FlatEdit;
class FlatPanel;
class QLabel;

class TUstawPlanLekcji : public FramedWindow {
public:
    TUstawPlanLekcji(WindowPlatform& platform, QWidget* mainWindow);

    TLessonPlan Plan;
    QString PlanFilePath;

    // Loading: reads plan.ekd into the plan record and sets the 40 boxes from it (boxes laid later
    // start from the record).
    void FormCreate();
    void FlatButton1Click(); // "Zapisz plan lekcji"
    void FlatButton2Click(); // "Zamknij"
    void FlatButton3Click(); // "Wyczyść pola"
    void FlatButton4Click(); // "Drukuj"

    // Edit1 .. Edit40; box number = slot number + 1.
    std::array<FlatEdit*, TLessonPlan::SlotCount> PlanEdits{};

    QLabel* Image1 = nullptr;
    FlatPanel* Panel4 = nullptr;
    FlatButton* FlatButton1 = nullptr;
    FlatButton* FlatButton2 = nullptr;
    FlatButton* FlatButton3 = nullptr;
    FlatButton* FlatButton4 = nullptr;

protected:
    void createControls() override;
    void windowShow() override;

private:
    void buildHeadings();
    void buildBoxes();
    void buildButtons();
    void showPlanInBoxes();
    void setButtonsVisible(bool visible);
};
