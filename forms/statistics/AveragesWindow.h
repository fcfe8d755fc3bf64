#pragma once

// The window "Średnie ocen": for one school year, every subject's marks in date order, their count,
// their average and the activity pluses and minuses, with the averages drawn as bars. It reads the
// main window's table and the entry on screen as the fields hold it at the showing; it stores nothing.
// Every showing starts at the school year of the day on screen; the settings' "Rok szkolny" gives
// the year's first and last day, and the line beside the year says where the pupil changes them.

#include "controls/FramedWindow.h"
#include "diary/DiaryEntry.h"
#include "diary/SchoolYear.h"

class AveragesChart;
class FlatButton;
class QLabel;
class QTableWidget;
class DiaryScreen;

class AveragesWindow : public FramedWindow {
public:
    AveragesWindow(WindowPlatform& platform, DiaryScreen* screen);

    void windowShow();
    void showSchoolYear(int startYear);
    void previousYearButtonClick(); // the previous school year
    void nextYearButtonClick();     // the next school year
    void closeButtonClick();        // "Zamknij"

    QLabel* titleLabel = nullptr;      // the title
    QLabel* yearLabel = nullptr;       // the school year and its days
    QLabel* yearSourceLabel = nullptr; // where the year's days are set
    QLabel* noMarksLabel = nullptr;    // shown when the year has no marks
    QTableWidget* marksTable = nullptr;
    AveragesChart* averagesChart = nullptr;
    FlatButton* previousYearButton = nullptr;
    FlatButton* nextYearButton = nullptr;
    FlatButton* closeButton = nullptr;

protected:
    void createControls() override;
    void showEvent(QShowEvent* event) override;

private:
    DiaryScreen* m_screen;
    TDiaryEntry m_onScreen;
    SchoolYearRule m_rule;
    SchoolYear m_year;
};
