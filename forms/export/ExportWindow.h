#pragma once

// The window "Eksport": the diary's tests and quizzes into a calendar file (.ics), its marks and each
// subject's averages, counted as the averages window counts them, into an Excel workbook (.xlsx,
// whose averages are formulas) or a CSV file. Each button asks where to save, offering the file's usual
// name in the home folder, and writes the whole diary with the entry on screen in place of its stored
// day, as the fields hold it then; no data file of the program is written. With "Dołącz zadania
// domowe" ticked the calendar holds the open homework of zadania/ after the tests. The pupil is told where
// the file went, or why it could not be written (an old file of that name then stays as it was).

#include "controls/FramedWindow.h"
#include "diary/DiaryExport.h"

class FlatButton;
class FlatCheckBox;
class QLabel;
class DiaryScreen;

class ExportWindow : public FramedWindow {
public:
    ExportWindow(WindowPlatform& platform, DiaryScreen* screen);

    void calendarButtonClick(); // "Sprawdziany do kalendarza (.ics)"
    void workbookButtonClick(); // "Oceny i średnie do arkusza (.xlsx)"
    void sheetButtonClick();    // "Oceny i średnie w pliku CSV (.csv)"
    void closeButtonClick();    // "Zamknij"

    QLabel* titleLabel = nullptr;   // the title
    QLabel* purposeLabel = nullptr; // what the exports are for
    FlatButton* calendarButton = nullptr;
    FlatCheckBox* homeworkBox = nullptr; // "Dołącz zadania domowe": the calendar's, under its button
    FlatButton* workbookButton = nullptr;
    FlatButton* sheetButton = nullptr;
    FlatButton* closeButton = nullptr;

protected:
    void createControls() override;

private:
    void exportDiary(DiaryExport::Kind kind);

    DiaryScreen* m_screen;
};
