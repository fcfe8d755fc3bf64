#pragma once

// The settings window. It shows the eight values of Ustawienia/Ustawienia.ini beside the program,
// reloading them from the file at every showing, puts the standard values into its controls on
// request, and stores them with "Zapisz ustawienia", after which the main window applies them at
// once (TForm1::ApplySettings). The school year's first and last day are read by the statistics
// windows; three of the values are kept for the file's sake only: their controls are hidden and
// nothing else reads them. "Kalendarz szkolny…" opens the window of the school's days off
// (SchoolCalendarWindow, which keeps them in Ustawienia/Szkola.ini), created the first time it is
// asked for.

#include <memory>

#include "controls/FramedWindow.h"

class FlatButton;
class FlatCheckBox;
class FlatEdit;
class FlatMaskEdit;
class QLabel;
class DiaryScreen;
class SchoolCalendarWindow;

class TUstawienia : public FramedWindow {
public:
    TUstawienia(WindowPlatform& platform, DiaryScreen* screen);
    ~TUstawienia() override;

    QString SettingsFileName;

    void FormCreate();
    void FormShow();                  // the opacity, then the eight values from the file
    void FlatSpeedButton4Click();     // "Zapisz ustawienia"
    void FlatSpeedButton2Click();     // "Ustawienia standardowe"
    void FlatSpeedButton1Click();     // "Zamknij"
    void schoolCalendarButtonClick(); // "Kalendarz szkolny…": that window, modally

    // The window of the school's days off, created the first time it is asked for.
    SchoolCalendarWindow& schoolCalendarWindow();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    FlatCheckBox* Autostart = nullptr;
    FlatCheckBox* Dymki = nullptr;
    FlatCheckBox* Animacja = nullptr;
    FlatCheckBox* efekt_przezroczystosci = nullptr;
    FlatEdit* Opoznienie = nullptr;
    FlatEdit* przezroczystosc = nullptr;
    FlatMaskEdit* poczatek_roku = nullptr;
    FlatMaskEdit* koniec_roku = nullptr;
    FlatButton* FlatSpeedButton4 = nullptr;
    FlatButton* FlatSpeedButton2 = nullptr;
    FlatButton* FlatSpeedButton1 = nullptr;
    FlatButton* schoolCalendarButton = nullptr;

protected:
    void createControls() override;
    void windowShow() override { FormShow(); }

private:
    void buildControls();
    void buildSchoolYearControls();
    void buildHiddenControls();
    void buildButtons();

    DiaryScreen* m_screen;
    std::unique_ptr<SchoolCalendarWindow> m_schoolCalendarWindow;
};
