#include "platform/DesktopSetup.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "platform/ProgramPicture.h"
#include "platform/QtTranslations.h"

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(ProgramPicture::pixmap(QStringLiteral(":/icons/vardel-%1.png").arg(size), 1.0));
    return icon;
}

void setUpDesktop(QApplication& app, const QString& desktopFileName) {
    QGuiApplication::setDesktopFileName(desktopFileName);
    loadQtPolishTranslations(app);
    // Handing the icon's six sizes to the window system would hold up the first window, so the icon
    // follows at the event loop's first turn, right after the window is on screen; window managers
    // take a changed icon at once.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(programIcon()); });
}
