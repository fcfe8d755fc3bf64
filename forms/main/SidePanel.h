#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QPoint>
#include <QPointer>

class FlatButton;
class FlatPanel;
class QWidget;
class WindowPlatform;

// The side panel's menus: six main buttons, each sliding its sub-menu down when the mouse moves onto
// it or it is clicked, and the sub-menus' command buttons. A sub-menu is shut (height 0) or open (its
// full height); it is between the two only while it grows one pixel a step, with the menu delay's
// pauses between steps (a second at most in all), the window handling input during the pauses. The
// keyboard walks it too: F10 enters it (enter), the arrow keys move, Enter runs, Escape leaves.
// The commands are the window's: it gives them by button name (setCommand).
class SidePanel : public QObject {
public:
    enum SubMenu { Wpis, Wyczysc, Kopia, Inne, Pomoc, Statystyki, SubMenuCount };

    // How the sub-menus open: with the animation flag a pause on every other step only; the pause in
    // milliseconds (0 or below: none).
    struct Motion {
        bool animation = false;
        int delay = 0;
    };

    // Lays the buttons and the sub-menus on `panel` at their fixed places. Escape in the panel gives
    // the focus back to where it was before, or to `homeField`. `clearingMenuAt` shows the clearing
    // commands at a global place (a right click on "Wyczyść pola").
    SidePanel(WindowPlatform& platform, FlatPanel* panel, QWidget* homeField,
              std::function<void(QPoint)> clearingMenuAt);

    // Connects a sub-menu button (by its name, "FlatButton18") to its command.
    void setCommand(const char* buttonName, std::function<void()> command);

    void setMotion(Motion motion) { m_motion = motion; }
    Motion motion() const { return m_motion; }

    void open(SubMenu subMenu);
    // Shuts the sub-menu (its height 0); assistive technology hears of it.
    void shut(SubMenu subMenu);
    // Shuts every sub-menu and stops an opening.
    void collapse();
    // F10: the focus on "Wpis", its sub-menu open.
    void enter();
    // The pause before the next step of the opening under way.
    int stepPause() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        FlatButton* button = nullptr;
        FlatPanel* subMenu = nullptr;
        int fullHeight = 0;
    };

    void buildMainButtons();
    void buildSubMenus();
    void grow(unsigned opening, bool paused);
    void stopOpening();
    bool onOpeningPlace(QPoint at) const;
    void focusMainButton(int index);
    void leave();
    bool handleKey(QObject* watched, int key);
    bool handleMouseMove(QObject* watched);

    WindowPlatform& m_platform;
    FlatPanel* m_panel;
    QWidget* m_homeField;
    std::function<void(QPoint)> m_clearingMenuAt;
    std::array<Entry, SubMenuCount> m_entries{};
    Motion m_motion;
    QPointer<QWidget> m_focusBefore;       // where Escape gives the focus back
    FlatPanel* m_openingSubMenu = nullptr; // the sub-menu growing now, if any
    int m_openingHeight = 0;               // its full height
    int m_step = 0;                        // the next step's height
    unsigned m_opening = 0;                // counts the openings begun and stopped
};
