#pragma once

// The window "Kalendarz szkolny", opened from the settings window: the pupil chooses the voivodeship
// (whose winter holidays the calendar then knows), lists the school's own days off, and types the
// first day of the winter holidays for the school years the ministry's table does not hold. It shows
// the file Ustawienia/Szkola.ini beside the program at every showing (the defaults when there is none,
// the good values of a damaged one), and "Zapisz" checks every value before anything is written: a bad
// one is named in a message and the file stays as it was; good ones replace the file in one step,
// after which the main window applies the settings again, so its calendar marks the new days at once.

#include "controls/FramedWindow.h"
#include "school/calendar/SchoolSettings.h"

class DiaryScreen;
class FlatButton;
class FlatMemo;
class QComboBox;
class QLabel;

class SchoolCalendarWindow : public FramedWindow {
public:
    // `owner` is the window it is shown over (the settings window).
    SchoolCalendarWindow(WindowPlatform& platform, DiaryScreen* screen, QWidget* owner);

    // The file the window shows and stores.
    QString fileName() const;
    // The values as the controls hold them now.
    SchoolSettingsText shownText() const;

    void saveButtonClick();  // "Zapisz"
    void closeButtonClick(); // "Zamknij"
    void voivodeshipBoxChanged();

    QLabel* titleLabel = nullptr;
    QLabel* purposeLabel = nullptr;        // what the voivodeship changes
    QLabel* voivodeshipLabel = nullptr;    // "Województwo:"
    QComboBox* voivodeshipBox = nullptr;   // "(nie wybrano)" and the sixteen
    QLabel* winterHolidaysLabel = nullptr; // the winter holidays of this school year and the next
    QLabel* daysOffLabel = nullptr;
    FlatMemo* daysOffEdit = nullptr; // one day a line
    QLabel* winterStartsLabel = nullptr;
    FlatMemo* winterStartsEdit = nullptr; // one Monday a line
    FlatButton* saveButton = nullptr;
    FlatButton* closeButton = nullptr;

protected:
    void createControls() override;

private:
    void buildVoivodeshipControls();
    void buildListControls();
    void windowShow() override;
    void showWinterHolidays();

    DiaryScreen* m_screen;
};
