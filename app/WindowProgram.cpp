// The windowed program: Vardel as the pupil sees it, started by Vardel (app/main.cpp) in Vardel's
// place when no mode without a window is asked for. It links the windows and Qt's widgets; Vardel
// itself does not, so that its modes without a window load none of them.

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>

#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"
#include "forms/ProgramWindows.h"
#include "forms/main/Unit1.h"
#include "platform/DesktopSetup.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramLock.h"
#include "platform/QtPlatform.h"
#include "platform/TerminationWatcher.h"

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardel"));
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());
    setUpDesktop(app, QStringLiteral("vardel"));

    QtPlatform platform;
    // One Vardel per folder: a second one would overwrite the first one's days with its own.
    ProgramLock lock(platform.programFolder());
    if (!claimProgramFolder(platform, lock))
        return platform.programFolderProblem().isEmpty() ? 0 : 1;

    // The windows in their order of creation; each reads its files while it is created.
    ProgramWindows windows(platform);
    TForm1& Form1 = *windows.Form1;

    Form1.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Form1.size(),
                                          QGuiApplication::primaryScreen()->availableGeometry()));
    Form1.show();
    windows.startFollowingFolders();

    // A termination request or the end of the desktop session runs the close step of "Koniec", so
    // the entry on screen and the notes pad are stored; a failed store keeps the window open.
    TerminationWatcher termination([&Form1] {
        if (Form1.closeForTermination())
            QApplication::quit();
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &Form1, [&Form1](QSessionManager& manager) {
        if (!Form1.closeForTermination())
            manager.cancel();
    });
    return QApplication::exec();
}
