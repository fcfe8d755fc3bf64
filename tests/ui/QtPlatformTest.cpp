/*
 * Checks three services of the desktop layer directly: turning a target into the address to open,
 * dragging a window by the mouse and pausing. The drag is played with events sent straight to the
 * window, so it needs no real mouse.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "platform/QtPlatform.h"

TEST(QtPlatform, ShellOpenTakesOnlyWebAndMailAddressesAsAddresses) {
    const struct {
        const char* target;
        const char* url;
    } cases[] = {
        {"https://example.org/vardel", "https://example.org/vardel"},
        {"mailto:uczen@example.org?subject=Vardel", "mailto:uczen@example.org?subject=Vardel"},
        {"/home/uczen/Vardel/Kopia.exe", "file:///home/uczen/Vardel/Kopia.exe"},
        {"file:/etc/passwd", "file:file:/etc/passwd"}, // not an address the program opens
        {"javascript:alert(1)", "file:javascript:alert(1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtPlatform::shellAddress(QString::fromLatin1(c.target)).toString(),
                  QString::fromLatin1(c.url))
            << c.target;
}

TEST(QtPlatform, WithoutTheWindowSystemsMoveTheWindowFollowsTheMouseUntilRelease) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Must come before the move starts: it puts the pointer 10 pixels inside the window on both
    // axes, and the window at (150, 120) keeps that distance from (160, 130).
    QCursor::setPos(110, 110);

    QtPlatform platform;
    platform.moveWindowWithMouse(&window); // the offscreen platform has no system move
    auto moveMouseTo = [&](QPoint global, QEvent::Type type) {
        QMouseEvent event(type, window.mapFromGlobal(global), global, Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    moveMouseTo(QPoint(160, 130), QEvent::MouseMove);
    EXPECT_EQ(window.pos(), QPoint(150, 120));
    // The release ends the drag without moving the window itself, and the later move to (300, 300)
    // is ignored.
    moveMouseTo(QPoint(170, 140), QEvent::MouseButtonRelease);
    moveMouseTo(QPoint(300, 300), QEvent::MouseMove);
    EXPECT_EQ(window.pos(), QPoint(150, 120));
}

// A negative menu delay from the settings file must not hold the program: the unsigned sleep it would
// become lasts for weeks.
TEST(QtPlatform, ANegativePauseIsNoPause) {
    QtPlatform platform;
    QElapsedTimer clock;
    clock.start();
    platform.pause(-1);
    // The smallest int has no positive counterpart, so merely flipping the sign would not do.
    platform.pause(std::numeric_limits<int>::min());
    EXPECT_LT(clock.elapsed(), 1000);
}
