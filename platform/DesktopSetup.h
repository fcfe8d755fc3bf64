#pragma once

class QApplication;
class QString;
class QIcon;

// What both programs set up on the desktop before their first window: the program icon shown by the
// taskbar and the window switcher, and Qt's own Polish texts for its dialogs' buttons.

// The program icon at every size it is drawn in.
QIcon programIcon();
// The icon and Qt's Polish translations (QtTranslations.h) for one of the programs (the icon from the event
// loop's first turn on), and the name of its desktop entry (without .desktop), by which a Wayland desktop
// matches its windows to the launcher.
void setUpDesktop(QApplication& app, const QString& desktopFileName);
