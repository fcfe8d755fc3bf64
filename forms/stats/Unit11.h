#pragma once

// The window "Sprawdziany": every test and quiz of today and the next 30 days, in date order, read
// from the main window's table and the entry on screen as the fields hold it at the showing; it
// stores nothing itself. A double click or Enter on a row shows that day in the main window as a
// click in its calendar does (the day on screen is stored first) and closes the window.

#include <QDate>
#include <QList>

#include "controls/FramedWindow.h"

class FlatButton;
class QLabel;
class QTableWidget;
class DiaryScreen;

class TSprawdziany : public FramedWindow {
public:
    TSprawdziany(Platform& platform, DiaryScreen* screen);

    void FormShow();
    void TabelaActivated(int row);
    void FlatButton1Click(); // "Zamknij"

    QLabel* Label1 = nullptr;     // the title
    QLabel* OkresLabel = nullptr; // the days the list covers
    QLabel* PustoLabel = nullptr; // shown when the list is empty
    QLabel* PodpowiedzLabel = nullptr;
    QTableWidget* Tabela = nullptr;
    FlatButton* FlatButton1 = nullptr;

protected:
    void createControls() override;
    void showEvent(QShowEvent* event) override;

private:
    DiaryScreen* m_screen;
    QList<QDate> m_rowDates;
};
