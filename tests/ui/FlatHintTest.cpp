/*
 * Sends tooltip events to a field and checks when its hint appears and disappears: on a key press,
 * after the hide pause, or when hints are switched off.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>

#include "controls/FlatHint.h"
#include "controls/FlatHintWindow.h"

namespace {

struct HintedWindow {
    // Declared first because both the field and the hint are built on it, and destroyed last for
    // the same reason.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    FlatHint hint{&window};

    HintedWindow() {
        field->setToolTip(QStringLiteral("Tutaj wpisz przedmiot..."));
        window.show();
    }
    void hover() {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
    }
};

} // namespace

TEST(FlatHint, HoveringShowsTheControlsHintUntilTheUserTypes) {
    HintedWindow w;
    // Long enough that only the key press can be what hides the hint.
    w.hint.setHintHidePause(100000);
    w.hover();
    ASSERT_NE(w.hint.visibleHint(), nullptr);
    EXPECT_EQ(w.hint.visibleHint()->text(), QStringLiteral("Tutaj wpisz przedmiot..."));
    QTest::keyClick(w.field, Qt::Key_A);
    EXPECT_EQ(w.hint.visibleHint(), nullptr);
}

TEST(FlatHint, TheHintGoesAfterItsHidePause) {
    HintedWindow w;
    w.hint.setHintHidePause(20);
    w.hover();
    ASSERT_NE(w.hint.visibleHint(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.hint.visibleHint() == nullptr; }, 5000));
}

TEST(FlatHint, SwitchedOffHintsAreNotShown) {
    HintedWindow w;
    w.hover();
    // Has to hide the hint already showing as well as prevent the next.
    w.hint.setHintsShown(false);
    EXPECT_EQ(w.hint.visibleHint(), nullptr);
    w.hover();
    EXPECT_EQ(w.hint.visibleHint(), nullptr);
}
