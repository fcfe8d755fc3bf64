// Kopia.exe: the restore program that Vardel starts from "Wczytaj kopię".

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"
#include "platform/DesktopSetup.h"
#include "platform/GuardedApplication.h"
#include "platform/QtPlatform.h"
#include "restore/RestoreWindow.h"

static void initResources() {
    Q_INIT_RESOURCE(vardel);
}

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    initResources();
    QApplication::setApplicationName(QStringLiteral("Kopia"));
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());
    setUpDesktop(app, QStringLiteral("vardel-kopia"));

    QtPlatform platform;
    // A folder whose files cannot be named is never read from or written to.
    if (const QString problem = platform.programFolderProblem(); !problem.isEmpty()) {
        platform.showMessage(problem);
        return 1;
    }
    RestoreWindow window(platform);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
