#pragma once

#include <QObject>
#include <QString>

class FlatMemo;
class FlatSpeedButton;
class QMenu;
class QWidget;
class WindowPlatform;

// The notes pad of the main window: a free text under the calendar that belongs to no day, kept in
// Notatki.ekd beside the program, with its clipboard menu (right click) and its two scroll buttons.
// The window reads it while it is created, before the diary, and stores it when it closes, after the
// entry.
class NotesPad : public QObject {
public:
    // Its controls go onto `panel` at their fixed places; the menu belongs to `window`.
    NotesPad(WindowPlatform& platform, QWidget* panel, QWidget* window);

    // A file that cannot be read, for whatever reason, is reported and leaves the pad empty.
    void load();
    void store(); // throws FileError

    FlatMemo* field() const { return m_editor; }
    QMenu* clipboardMenu() const { return m_menu; }

private:
    QString filePath() const;
    void Wytnij1Click();
    void Kopiuj1Click();
    void Wklej1Click();
    void Zaznacz1Click();

    WindowPlatform& m_platform;
    FlatMemo* m_editor = nullptr;            // "editor"
    QMenu* m_menu = nullptr;                 // "menu"
    FlatSpeedButton* m_scrollUp = nullptr;   // "SpeedButton4"
    FlatSpeedButton* m_scrollDown = nullptr; // "SpeedButton5"
};
