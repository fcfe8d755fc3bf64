#pragma once

// The entry print preview. It keeps no data of its own: every showing copies the texts of the main
// window's entry controls into its labels, so what it shows and prints includes edits not stored yet.
// "Drukuj" prints the picture of its client area, drawn from its controls without the two buttons,
// as one page at its on-screen size; the buttons stay on screen meanwhile.

#include <array>

#include "controls/FramedWindow.h"

class FlatPanel;
class FlatSpeedButton;
class QLabel;
class DiaryScreen;

class Tdrukuj_wpis : public FramedWindow {
public:
    Tdrukuj_wpis(WindowPlatform& platform, DiaryScreen* screen);

    void FormShow();              // fills the labels from the main window
    void FlatSpeedButton2Click(); // "Drukuj"
    void FlatSpeedButton1Click(); // "Zamknij"

    FlatPanel* Panel1 = nullptr; // the paper
    FlatPanel* Panel2 = nullptr;
    FlatPanel* Panel3 = nullptr;
    FlatPanel* Panel4 = nullptr;
    FlatPanel* Panel5 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* data_lbl = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* spr_lbl = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* kartk1_lbl = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* kartk2_lbl = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QLabel*, 8> SubjectLabels{}; // p1_lbl .. p8_lbl
    std::array<QLabel*, 8> MarkLabels{};    // o1_lbl .. o8_lbl
    QLabel* Label3 = nullptr;
    QLabel* inne_lbl = nullptr;
    FlatSpeedButton* FlatSpeedButton2 = nullptr;
    FlatSpeedButton* FlatSpeedButton1 = nullptr;

protected:
    void createControls() override;
    void windowShow() override { FormShow(); }

private:
    void buildPaper();
    void buildButtons();

    DiaryScreen* m_screen;
};
