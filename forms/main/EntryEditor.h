#pragma once

#include <array>

#include <QObject>
#include <QString>

#include "diary/DiaryEntry.h"
#include "forms/DiaryScreen.h"

class FlatEdit;
class FlatMemo;
class QLabel;
class QMenu;
class QWidget;
class WindowPlatform;

// The main window's entry editor: the twenty fields of one day's entry (the test, two quizzes, the
// note "Inne", eight lessons with their marks), the day's date in words above them, and the fields'
// small commands: a mark from a list (right click on a mark field), the clearing commands and the
// note's scroll buttons. It knows the day on screen by its key, kept in the hidden label Label2; it
// reads and writes no file: the window finds the stored entry it shows and stores what it holds.
class EntryEditor : public QObject {
public:
    static constexpr int LessonRows = 8;

    // Lays the date captions on `datePanel` and the fields on `fieldsPanel` at their fixed places; the
    // hidden key label and the two menus belong to `window`.
    EntryEditor(WindowPlatform& platform, QWidget* window, QWidget* datePanel, QWidget* fieldsPanel);

    // The key of the day on screen, "" before one is shown.
    QString shownKey() const;
    // Puts the day of `key` on screen: its key and its date in words; the fields stay as they are.
    void setShownKey(const QString& key);
    // Shows a stored entry: its day and every field.
    void showEntry(const TDiaryEntry& entry);
    void clearFields();
    // Stores the fields and the key in a record; the bytes behind each stored text stay as they were.
    void storeFieldsIn(TDiaryEntry& entry, const QString& key) const;
    // The fields as a new record under `key`; nothing is stored.
    TDiaryEntry entryOnScreen(const QString& key) const;
    // Whether the fields hold nothing: stored, they would leave every field's length at zero.
    bool fieldsEmpty() const;
    // The texts as the fields show them, with the day in words.
    ShownEntry shownEntry() const;
    // Fills a lesson's subject (row 1..8), as the lesson plan gives it.
    void setSubject(int row, const QString& subject);

    // Field commands: a mark from the list into the focused mark field, and the clearing commands.
    void N11Click();
    void N21Click();
    void N31Click();
    void N41Click();
    void N51Click();
    void N61Click();
    void ylkooceny1Click();            // "Tylko oceny"
    void Sprawdzianyikartkwki1Click(); // "Sprawdziany i kartkówki"
    void Inne1Click();                 // "Inne"
    void Wszystko1Click();             // "Wszystko"

    // The controls, for the window and the tests (their object names in brackets).
    FlatEdit* testField() const { return m_test; } // [Combobox1]
    // [Combobox2], [Combobox3]
    const std::array<FlatEdit*, 2>& quizFields() const { return m_quizzes; }
    FlatMemo* noteField() const { return m_note; } // [RichEdit1]
    // [Edit1] .. [Edit8]
    const std::array<FlatEdit*, LessonRows>& subjectFields() const { return m_subjects; }
    // [edit9], [Edit10] .. [Edit16]
    const std::array<FlatEdit*, LessonRows>& markFields() const { return m_marks; }
    QLabel* keyLabel() const { return m_key; }           // [Label2], hidden: "Data: " and the key
    QLabel* dateCaption() const { return m_date; }       // [Label8]
    QLabel* weekdayCaption() const { return m_weekday; } // [Label12]
    QMenu* markMenu() const { return m_markMenu; }       // [Lista_ocen]
    // [PopupMenu1]: the clearing commands; the side panel's "Wyczyść pola" opens it with a right click.
    QMenu* clearingMenu() const { return m_clearingMenu; }

private:
    void buildFields(QWidget* fieldsPanel);
    void buildCommands(QWidget* window, QWidget* fieldsPanel);
    void showDateCaption();
    void putMark(const QString& digit);

    WindowPlatform& m_platform;
    QWidget* m_window;
    QLabel* m_key = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_weekday = nullptr;
    FlatEdit* m_test = nullptr;
    std::array<FlatEdit*, 2> m_quizzes{};
    FlatMemo* m_note = nullptr;
    std::array<FlatEdit*, LessonRows> m_subjects{};
    std::array<FlatEdit*, LessonRows> m_marks{};
    QMenu* m_markMenu = nullptr;
    QMenu* m_clearingMenu = nullptr;
};
