#pragma once

#include <memory>

#include <QTemporaryDir>

#include "fakes/FakePlatform.h"
#include "forms/main/Unit1.h"

// A main window on a temporary program folder with the fake platform.
struct MainWindowHarness {
    QTemporaryDir folder;
    FakePlatform platform{folder.path()};
    std::unique_ptr<TForm1> form;

    QString diaryPath() const { return folder.filePath(QStringLiteral("dane.ekd")); }
    QString notesPath() const { return folder.filePath(QStringLiteral("Notatki.ekd")); }
    TForm1& start(); // creates and shows the window
    void restart();  // a new run of the program on the same folder
    // Chooses a day in the calendar with the mouse, as the user does.
    void clickDay(QDate date);
    // Every entry field's text, in record order.
    QStringList fieldTexts() const;
    void fillEveryField(const QString& prefix);
};
