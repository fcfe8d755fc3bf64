#pragma once

#include <memory>

#include <QTemporaryDir>

#include "fakes/FakePlatform.h"
#include "forms/about/Unit3.h"
#include "forms/main/Unit1.h"
#include "forms/plan/Unit2.h"
#include "forms/print/Unit9.h"
#include "forms/settings/Unit8.h"
#include "forms/stats/Unit10.h"
#include "forms/stats/Unit11.h"

// A main window on a temporary program folder with the fake platform.
struct MainWindowHarness {
    QTemporaryDir folder;
    FakePlatform platform{folder.path()};
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TUstawPlanLekcji> planWindow;
    std::unique_ptr<TOProgramie> aboutWindow;
    std::unique_ptr<TUstawienia> settingsWindow;
    std::unique_ptr<Tdrukuj_wpis> printPreview;
    std::unique_ptr<TSrednieOcen> averagesWindow;
    std::unique_ptr<TSprawdziany> testsWindow;

    // Lays the standard settings file, as the build does beside the program: without one the start-up
    // reports the missing delay.
    MainWindowHarness();

    QString diaryPath() const { return folder.filePath(QStringLiteral("dane.ekd")); }
    QString planPath() const { return folder.filePath(QStringLiteral("plan.ekd")); }
    QString notesPath() const { return folder.filePath(QStringLiteral("Notatki.ekd")); }
    QString settingsPath() const { return folder.filePath(QStringLiteral("Ustawienia/Ustawienia.ini")); }
    // Lays an empty diary, empty notes and an empty plan, so that the start shows no message; a test
    // then replaces or removes the file it is about.
    void prepareQuietStart();
    // Creates the windows in the program's order and shows the main window.
    TForm1& start();
    void restart(); // a new run of the program on the same folder
    // Chooses a day in the calendar with the mouse, as the user does.
    void clickDay(QDate date);
    // Every entry field's text, in record order.
    QStringList fieldTexts() const;
    void fillEveryField(const QString& prefix);
};
