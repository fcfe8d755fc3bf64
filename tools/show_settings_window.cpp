// Shows the main window with the settings window open over it, on the folder of this program, for
// scripts/screenshot: the program itself opens the settings window only from its side menu.

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"
#include "forms/ProgramWindows.h"
#include "forms/main/Unit1.h"
#include "forms/settings/Unit8.h"
#include "platform/QtPlatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardel"));
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());

    QtPlatform platform;
    ProgramWindows windows(platform);
    TForm1& Form1 = *windows.Form1;
    Form1.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Form1.size(),
                                          QGuiApplication::primaryScreen()->availableGeometry()));
    Form1.show();
    windows.Ustawienia->show();
    return QApplication::exec();
}
