#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "controls/MakerInfo.h"
#include "controls/RiloLabel.h"
#include "fakes/FakePlatform.h"
#include "support/QtPrinting.h"

namespace {

const QColor Blue(Qt::blue);
const QColor Red(Qt::red);

// Counts the events of chosen kinds that reach a widget.
struct EventCounter : QObject {
    QList<QEvent::Type> seen;
    bool eventFilter(QObject*, QEvent* event) override {
        seen << event->type();
        return false;
    }
    int count(QEvent::Type type) const { return static_cast<int>(seen.count(type)); }
};

// A shown window holding one link label.
struct LinkFixture {
    QTemporaryDir folder;
    FakePlatform platform{folder.path()};
    QWidget window;
    TRiloLabel* label = new TRiloLabel(platform, QStringLiteral("RiloLabel2"), &window);

    LinkFixture() {
        label->setText(QStringLiteral("e-mail: ") + AdresEmail);
        label->move(20, 20);
        label->adjustSize();
        window.resize(300, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void moveOver() {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    void leave() {
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(label, &leaving);
    }
};

} // namespace

TEST(RiloLabel, ANewLabelOpensTheWebSiteAndIsBlueWithRedForTheMouse) {
    QTemporaryDir folder;
    FakePlatform platform(folder.path());
    QWidget owner;
    TRiloLabel label(platform, QStringLiteral("RiloLabel1"), &owner);
    EXPECT_EQ(label.Adres(), AdresStrony);
    EXPECT_EQ(label.fontColor(), Blue);
    EXPECT_EQ(label.Kolor_1(), Blue);
    EXPECT_EQ(label.Kolor_2(), Red);
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
    // The three are published: a form sets them by name.
    EXPECT_EQ(label.property("Adres").toString(), AdresStrony);
    EXPECT_EQ(label.property("Kolor_1").value<QColor>(), Blue);
    EXPECT_EQ(label.property("Kolor_2").value<QColor>(), Red);
}

TEST(RiloLabel, TheCaptionTakesKolor2OverTheLabelAndKolor1OnlyOnceTheMouseLeaves) {
    LinkFixture f;
    const QColor green(Qt::darkGreen);
    const QColor yellow(Qt::darkYellow);
    f.label->setKolor_1(green);
    EXPECT_EQ(f.label->fontColor(), Blue); // the font keeps its colour until the mouse leaves
    f.moveOver();
    EXPECT_EQ(f.label->fontColor(), Red);
    f.label->setKolor_2(yellow);
    EXPECT_EQ(f.label->fontColor(), Red);
    f.leave();
    EXPECT_EQ(f.label->fontColor(), green);
    f.moveOver();
    EXPECT_EQ(f.label->fontColor(), yellow);
    EXPECT_TRUE(f.platform.opened.isEmpty());
}

TEST(RiloLabel, OnlyAChangeOfColourRepaints) {
    LinkFixture f;
    EventCounter paints;
    f.label->installEventFilter(&paints);
    f.moveOver();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count(QEvent::Paint) >= 1; }));
    const int afterFirstMove = paints.count(QEvent::Paint);
    EXPECT_GE(afterFirstMove, 1);
    for (int i = 0; i < 5; ++i)
        f.moveOver();
    // A repaint that must not come can only be watched for a while: a short bounded wait.
    QTest::qWait(50);
    EXPECT_EQ(paints.count(QEvent::Paint), afterFirstMove);
    f.leave();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count(QEvent::Paint) > afterFirstMove; }));
}

// The address opens on the press itself; the release adds nothing, and neither reaches the window
// beneath, so the window never takes the press for a click or a drag of its own.
TEST(RiloLabel, TheLeftButtonOpensTheAddressOnThePressAndNothingElseSeesIt) {
    LinkFixture f;
    f.label->setAdres(QStringLiteral("mailto:") + AdresEmail);
    EventCounter beneath;
    f.window.installEventFilter(&beneath);

    QTest::mousePress(f.label, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(f.platform.opened, QStringList{QStringLiteral("mailto:") + AdresEmail});
    QTest::mouseRelease(f.label, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(f.label, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(f.platform.opened.size(), 2); // one more press, one more opening; no release opens
    EXPECT_EQ(beneath.count(QEvent::MouseButtonPress) + beneath.count(QEvent::MouseButtonRelease), 0);
}

TEST(RiloLabel, OtherButtonsAndAnEmptyAddressOpenNothing) {
    LinkFixture f;
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(f.label, button, {}, QPoint(4, 4));
    EXPECT_TRUE(f.platform.opened.isEmpty());
    f.label->setAdres(QString());
    QTest::mouseClick(f.label, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(f.platform.opened.isEmpty());
    EXPECT_EQ(f.label->fontColor(), Blue);
}
