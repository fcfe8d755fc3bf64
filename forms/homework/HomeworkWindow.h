#pragma once

// The window "Zadania domowe": the open homework, soonest due first, an item past its day marked
// "po terminie"; with "Pokaż zrobione" ticked the done items follow. Space (or "Zrobione") ticks the
// item on the row done or open again, Delete (or "Usuń") removes it and "Cofnij" (Ctrl+Z) brings the
// last removed item back. Enter or a double click shows the item's due day in the main window and
// closes the window. The list follows the folder while it is open: an item a phone added or ticked
// appears as soon as the sync tool has written it. Files the program leaves alone are named in one
// quiet line under the list.

#include <functional>
#include <optional>

#include <QStringList>

#include "controls/FramedWindow.h"
#include "homework/HomeworkItem.h"

class DiaryScreen;
class FlatButton;
class FlatCheckBox;
class HomeworkBook;
class QLabel;
class QTableWidget;

class HomeworkWindow : public FramedWindow {
public:
    HomeworkWindow(WindowPlatform& platform, DiaryScreen* screen, HomeworkBook& book);

    void addButtonClick();    // "Dodaj": the add box for the day on screen
    void doneButtonClick();   // "Zrobione" / "Do zrobienia"
    void removeButtonClick(); // "Usuń"
    void undoButtonClick();   // "Cofnij"
    void closeButtonClick();  // "Zamknij"
    void homeworkTableActivated(int row);
    // Fills the list from the book, keeping the row of the item chosen.
    void showItems();
    // The uid of the item on the chosen row, "" with none.
    QString chosenUid() const;

    QLabel* titleLabel = nullptr;
    QTableWidget* homeworkTable = nullptr;
    QLabel* emptyLabel = nullptr;     // shown when the list is empty
    QLabel* leftAloneLabel = nullptr; // the files left alone in the folder
    FlatCheckBox* showDoneBox = nullptr;
    FlatButton* addButton = nullptr;
    FlatButton* doneButton = nullptr;
    FlatButton* removeButton = nullptr;
    FlatButton* undoButton = nullptr;
    FlatButton* closeButton = nullptr;

    // Opens the add box; the main window gives it (HomeworkAddBox over the main window).
    void setAddCommand(std::function<void()> command) { m_addCommand = std::move(command); }

protected:
    void createControls() override;
    void windowShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtons();
    void updateButtons();
    void chooseRowOf(const QString& uid);

    DiaryScreen* m_screen;
    HomeworkBook& m_book;
    QStringList m_rowUids;
    std::optional<HomeworkItem> m_removed; // for "Cofnij"
    std::function<void()> m_addCommand;
};
