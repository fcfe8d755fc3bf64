#pragma once

class QApplication;
class QCoreApplication;
class QString;
class QIcon;

// What both programs set up on the desktop before their first window: the program icon shown by the
// taskbar and the window switcher, and Qt's own Polish texts for its dialogs' buttons.

// The program icon at every size it is drawn in.
QIcon programIcon();
// Loads Qt's Polish translations (qtbase_pl) from Qt's translations folder into the application;
// false when they are not installed, and Qt's dialogs then stay in English.
bool loadQtPolishTranslations(QCoreApplication& app);
// Both of the above for one of the programs (the icon from the event loop's first turn on), and the
// name of its desktop entry (without .desktop), by which a Wayland desktop matches its windows to the
// launcher.
void setUpDesktop(QApplication& app, const QString& desktopFileName);
