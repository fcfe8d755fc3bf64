// Kopia.exe: the restore program that Vardel starts from "Wczytaj kopię".

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"
#include "platform/DesktopSetup.h"
#include "platform/QtPlatform.h"
#include "restore/RestoreWindow.h"

static void initResources() {
    Q_INIT_RESOURCE(vardel);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initResources();
    QApplication::setApplicationName(QStringLiteral("Kopia"));
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());
    setUpDesktop(app, QStringLiteral("vardel-kopia"));

    QtPlatform platform;
    RestoreWindow window(platform);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
