#include <gtest/gtest.h>

#include <numeric>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatPanel.h"
#include "controls/FlatStyle.h"
#include "controls/TitleLine.h"
#include "support/ControlPlaces.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

struct MenuHarness : MainWindowHarness {
    MenuHarness() {
        prepareQuietStart();
        writeFileBytes(planPath(),
                       planRecord({{0, QStringLiteral("Polski")}, {32, QStringLiteral("Fizyka")}}));
        start();
    }
    QList<int> menuHeights() {
        QList<int> heights;
        for (const char* name : {"WpisMenu", "MenuWyczysc", "KopiaMenu", "InneMenu", "MenuPomoc"})
            heights << menu(name)->height();
        return heights;
    }
};

} // namespace

TEST(SideMenu, MainButtonsAndShutSubMenusSitAtTheirPlaces) {
    MenuHarness h;
    const std::vector<ControlPlace> places = {
        {"FlatButton17", {0, 51, 113, 22}}, {"FlatButton1", {0, 80, 113, 22}},
        {"FlatButton5", {0, 112, 113, 22}}, {"FlatButton22", {0, 144, 113, 22}},
        {"FlatButton9", {0, 176, 113, 22}}, {"WpisMenu", {0, 72, 113, 0}},
        {"MenuWyczysc", {0, 101, 113, 0}},  {"KopiaMenu", {0, 133, 113, 0}},
        {"InneMenu", {0, 165, 113, 0}},     {"MenuPomoc", {0, 197, 113, 0}},
        {"FlatButton18", {1, 0, 111, 20}},  {"FlatButton16", {1, 57, 111, 20}},
        {"FlatButton29", {1, 20, 111, 20}}, {"FlatButton11", {1, 19, 111, 20}},
    };
    expectControlsAt(*h.form, places);
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } items[] = {
        {"FlatButton17", "Wpis", ""},
        {"FlatButton5", "Kopia zapasowa", ""},
        {"FlatButton18", "Najbliższy sprawdzian",
         "Jeżeli chcesz wiedzieć kiedy masz najbliższy sprawdzian kliknij tu"},
        {"FlatButton14", "Spr. i kartkówki", "Kliknij tu, aby wyczyścić pola kartkówek i sprawdzianu..."},
        {"FlatButton7", "Utwórz kopię", "Jeżeli chcesz utworzyć kopię zapasową, kliknij tu..."},
        {"FlatButton23", "Ustaw Plan lekcji", "Kliknij tu, aby zmienić ustawienia planu lekcji..."},
        {"FlatButton11", "Strona WWW",
         "Strona WWW autora programu. Znajdziesz tam także wiele innych programów..."},
    };
    for (const auto& item : items) {
        FlatButton* button = h.button(item.name);
        ASSERT_NE(button, nullptr) << item.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(item.hint));
    }
}

TEST(SideMenu, ASubMenuGrowsOnePixelAStepWithThePausesOfTheSettings) {
    const struct {
        bool animation;
        int delay;
        const char* mainButton;
        const char* subMenu;
        int fullHeight;
    } cases[] = {
        {true, 10, "FlatButton17", "WpisMenu", 98},   // odd steps: 49 pauses
        {false, 10, "FlatButton17", "WpisMenu", 98},  // every step: 98 pauses
        {true, 5, "FlatButton1", "MenuWyczysc", 77},  // 39 pauses of 5 ms
        {false, 5, "FlatButton1", "MenuWyczysc", 77}, // 77 pauses
        {true, 0, "FlatButton9", "MenuPomoc", 39},    // no pause at all
        {false, -20, "FlatButton22", "InneMenu", 41}, // a negative delay pauses nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subMenu) + (c.animation ? " animated " : " plain ") +
                     std::to_string(c.delay));
        MenuHarness h;
        h.form->sidePanel().setMotion({c.animation, c.delay});
        QList<int> heightsAtPauses;
        h.platform.onDesktopCall = [&] { heightsAtPauses << h.menu(c.subMenu)->height(); };
        h.hover(h.button(c.mainButton));
        EXPECT_EQ(h.menu(c.subMenu)->height(), c.fullHeight);

        QList<int> expected;
        if (c.delay > 0)
            for (int step = 1; step <= c.fullHeight; ++step)
                if (!c.animation || step % 2 == 1)
                    expected << step - 1; // the pause comes before the step's pixel
        EXPECT_EQ(heightsAtPauses, expected);
        EXPECT_EQ(h.platform.pauses, QList<int>(expected.size(), c.delay));
    }
}

TEST(SideMenu, OpeningOneShutsTheOthersAndAnOpenOneIsNotRestarted) {
    MenuHarness h;
    h.form->sidePanel().setMotion({true, 5});
    h.hover(h.button("FlatButton17"));
    EXPECT_EQ(h.menuHeights(), (QList<int>{98, 0, 0, 0, 0}));
    h.platform.pauses.clear();
    h.hover(h.button("FlatButton17"), {20, 10});
    EXPECT_TRUE(h.platform.pauses.isEmpty());

    h.hover(h.button("FlatButton9"));
    EXPECT_EQ(h.menuHeights(), (QList<int>{0, 0, 0, 0, 39}));
    EXPECT_EQ(h.platform.pauses.size(), 20);
}

// At the longest delay the settings allow, a sub-menu still opens within a second, in even pauses,
// and the window handles a key typed meanwhile: it reaches its field while the sub-menu is growing.
TEST(SideMenu, AtTheLongestDelayASubMenuOpensWithinASecondAndTheWindowTakesKeysMeanwhile) {
    const struct {
        bool animation;
        const char* mainButton;
        const char* subMenu;
        int fullHeight;
        int pauses;
    } cases[] = {
        {true, "FlatButton30", "StatystykiMenu", 77, 39},  // 39 pauses of 25 ms
        {false, "FlatButton30", "StatystykiMenu", 77, 77}, // 77 of 12 ms
        {false, "FlatButton5", "KopiaMenu", 39, 39},       // 39 of 25 ms
        {true, "FlatButton17", "WpisMenu", 98, 49},        // 49 of 20 ms
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subMenu) + (c.animation ? " animated" : " plain"));
        MenuHarness h;
        h.form->sidePanel().setMotion({c.animation, 1000});
        h.platform.deferPauses = true;
        FlatEdit* field = h.form->entryEditor().testField();
        field->setFocus();
        int heightWhenTyped = -1;
        QObject::connect(field, &QLineEdit::textChanged,
                         [&] { heightWhenTyped = h.menu(c.subMenu)->height(); });
        h.platform.onDesktopCall = [&] {
            if (h.platform.pauses.size() == 3)
                QApplication::postEvent(
                    field, new QKeyEvent(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, QStringLiteral("g")));
        };
        h.hover(h.button(c.mainButton));
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.menu(c.subMenu)->height() == c.fullHeight; }));
        EXPECT_EQ(field->text(), QStringLiteral("g"));
        EXPECT_GE(heightWhenTyped, 0);
        EXPECT_LT(heightWhenTyped, c.fullHeight);

        ASSERT_EQ(h.platform.pauses.size(), c.pauses);
        EXPECT_EQ(h.platform.pauses, QList<int>(c.pauses, 1000 / c.pauses)); // the steps stay even
        EXPECT_LE(std::accumulate(h.platform.pauses.cbegin(), h.platform.pauses.cend(), 0), 1000);
    }
}

// While a sub-menu opens, the pointer on the place it is about to cover is on the sub-menu: moving
// down across the main buttons beneath it neither shuts it nor opens theirs. A move elsewhere shuts it
// and its opening stops there.
TEST(SideMenu, WhileASubMenuOpensThePointerOnItsPlaceKeepsItAndAMoveElsewhereStopsIt) {
    MenuHarness h;
    h.form->sidePanel().setMotion({true, 1000});
    h.platform.deferPauses = true;
    h.hover(h.button("FlatButton17"));          // "Wpis": its sub-menu from 72 to 170
    h.hover(h.button("FlatButton1"), {50, 10}); // "Wyczyść pola" at 80, beneath it
    h.hover(h.button("FlatButton5"), {50, 10}); // "Kopia zapasowa" at 112
    h.hover(h.form->ppanel, {100, 128});        // the panel itself, still on that place
    h.hover(h.button("FlatButton17"), {60, 8}); // back on "Wpis": not started again
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.menu("WpisMenu")->height() == 98; }));
    EXPECT_EQ(h.menuHeights(), (QList<int>{98, 0, 0, 0, 0}));
    EXPECT_EQ(h.platform.pauses.size(), 49);

    for (bool onWindow : {false, true}) {
        SCOPED_TRACE(onWindow ? "window" : "panel strip");
        h.hover(h.button("FlatButton9")); // "Pomoc", its sub-menu from 197 down
        EXPECT_EQ(h.menuHeights(), (QList<int>{0, 0, 0, 0, 0}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.menu("MenuPomoc")->height() >= 5; }));
        if (onWindow)
            h.hover(h.form, {230, 400});
        else
            h.hover(h.form->ppanel, {100, 40}); // above "Wpis", off the sub-menu's place
        const qsizetype pausesWhenShut = h.platform.pauses.size();
        bool turned = false; // queued after the opening's next step: it comes when that step has come
        QTimer::singleShot(0, h.form, [&] { turned = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return turned; }));
        EXPECT_EQ(h.menuHeights(), (QList<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(h.platform.pauses.size(), pausesWhenShut);
    }
}

TEST(SideMenu, ThePanelsFreeStripAndTheWindowsSurfaceShutEverySubMenu) {
    for (bool onWindow : {false, true}) {
        SCOPED_TRACE(onWindow ? "window" : "panel strip");
        MenuHarness h;
        h.hover(h.button("FlatButton1"));
        ASSERT_EQ(h.menu("MenuWyczysc")->height(), 77);
        h.hover(h.menu("MenuWyczysc"), {50, 30}); // over the open sub-menu: it stays open
        EXPECT_EQ(h.menu("MenuWyczysc")->height(), 77);
        if (onWindow)
            h.hover(h.form, {230, 400});
        else
            h.hover(h.form->ppanel, {116, 120});
        EXPECT_EQ(h.menuHeights(), (QList<int>{0, 0, 0, 0, 0}));
    }
}

TEST(SideMenu, LoadingTheSubjectsShutsItsSubMenuAfterwards) {
    MenuHarness h;
    h.hover(h.button("FlatButton17"));
    QTest::mouseClick(h.button("FlatButton19"), Qt::LeftButton);
    // 5 March 2004 is a Friday.
    EXPECT_EQ(h.form->entryEditor().subjectFields()[0]->text(), QStringLiteral("Fizyka"));
    EXPECT_EQ(h.menu("WpisMenu")->height(), 0);
}

TEST(SideMenu, ThePlanWindowOpensWithItsSubMenuAlreadyShut) {
    MenuHarness h;
    h.hover(h.button("FlatButton22"));
    int heightWhileOpen = -1;
    QTimer::singleShot(0, h.planWindow, [&] {
        heightWhileOpen = h.menu("InneMenu")->height();
        EXPECT_TRUE(h.planWindow->isVisible());
        h.planWindow->FlatButton2Click();
    });
    QTest::mouseClick(h.button("FlatButton23"), Qt::LeftButton);
    EXPECT_EQ(heightWhileOpen, 0);
}

TEST(SideMenu, TheTitleTypesItsTextsInTurn) {
    MenuHarness h;
    TForm1& form = *h.form;
    form.Timer2->stop();
    form.TitleIndex = 1;
    form.TitleLetter = 0;
    form.Napis->clear();
    form.TitleTexts = {QStringLiteral("Ab"), QStringLiteral("c"), QStringLiteral("de"), QStringLiteral("f"),
                       QStringLiteral("gh")};
    QStringList captions;
    QList<int> intervals;
    for (int tick = 0; tick < 16; ++tick) {
        form.Timer2Timer();
        captions << form.Napis->text();
        intervals << form.Timer2->interval();
    }
    EXPECT_EQ(captions, QStringLiteral(",A,Ab,,c,,d,de,,f,,g,gh,,A,Ab").split(QLatin1Char(',')));
    EXPECT_EQ(intervals, (QList<int>{100, 100, 2000, 100, 2000, 100, 100, 2000, 100, 2000, 100, 100, 2000,
                                     100, 100, 2000}));
}

// A command that shows a window or starts another program shuts its sub-menu first; the others leave
// it open while they run. Each command is watched at the moment it reaches the pupil: its modal
// window showing, or its box, input box, address or program reaching the desktop.
TEST(SideMenu, EachCommandShutsItsSubMenuBeforeOrAfterItRuns) {
    const struct {
        const char* mainButton;
        const char* subMenu;
        const char* item;
        bool openWhileRunning;
    } cases[] = {
        {"FlatButton17", "WpisMenu", "FlatButton18", true},  // nearest test: its report
        {"FlatButton17", "WpisMenu", "FlatButton21", true},  // entry print preview
        {"FlatButton5", "KopiaMenu", "FlatButton7", false},  // backup copy: its input box
        {"FlatButton5", "KopiaMenu", "FlatButton8", false},  // restore program: missing, its message
        {"FlatButton22", "InneMenu", "FlatButton23", false}, // lesson plan
        {"FlatButton22", "InneMenu", "FlatButton29", false}, // settings
        {"FlatButton9", "MenuPomoc", "FlatButton12", true},  // About window
        {"FlatButton9", "MenuPomoc", "FlatButton11", true},  // the web site
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        MenuHarness h;
        QList<int> heightsSeen;
        const auto look = [&] { heightsSeen << h.menu(c.subMenu)->height(); };
        QTimer::singleShot(0, h.form, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                look();
                modal->close();
            }
        });
        h.hover(h.button(c.mainButton));
        const int fullHeight = h.menu(c.subMenu)->height();
        h.platform.onDesktopCall = look; // from now on: the sub-menu's opening has paused already
        QTest::mouseClick(h.button(c.item), Qt::LeftButton);
        ASSERT_FALSE(heightsSeen.isEmpty()) << "the command reached the pupil";
        EXPECT_EQ(heightsSeen.front(), c.openWhileRunning ? fullHeight : 0);
        EXPECT_EQ(h.menu(c.subMenu)->height(), 0);
    }
}

TEST(SideMenu, TheClearingCommandsEmptyTheirFieldsAndShutTheSubMenu) {
    MenuHarness h;
    h.fillEveryField(QStringLiteral("x"));
    h.hover(h.button("FlatButton1"));
    QTest::mouseClick(h.button("FlatButton13"), Qt::LeftButton); // "Tylko oceny"
    EXPECT_EQ(h.form->entryEditor().markFields()[7]->text(), QString());
    EXPECT_FALSE(h.form->entryEditor().subjectFields()[0]->text().isEmpty());
    EXPECT_EQ(h.menu("MenuWyczysc")->height(), 0);

    h.hover(h.button("FlatButton1"));
    QTest::mouseClick(h.button("FlatButton16"), Qt::LeftButton); // "Wszystko"
    EXPECT_EQ(h.fieldTexts(), QStringList(20, QString()));
    EXPECT_EQ(h.menu("MenuWyczysc")->height(), 0);
}

TEST(SideMenu, ARightClickOnClearFieldsOffersTheClearingCommands) {
    MenuHarness h;
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10));
    QApplication::sendEvent(h.button("FlatButton1"), &rightClick);
    EXPECT_TRUE(h.form->entryEditor().clearingMenu()->isVisible());
    h.form->entryEditor().clearingMenu()->close();
}

// An open sub-menu's box is closed by its blue bottom edge, also where its last command reaches the
// box's last row: otherwise the main button right under it ("Pomoc" under "Wyczyść pola") looks like
// one more of its commands.
TEST(SideMenu, AnOpenSubMenusBoxIsClosedByItsBottomEdge) {
    const struct {
        const char* mainButton;
        const char* subMenu;
    } cases[] = {
        {"FlatButton17", "WpisMenu"}, {"FlatButton1", "MenuWyczysc"}, {"FlatButton5", "KopiaMenu"},
        {"FlatButton22", "InneMenu"}, {"FlatButton9", "MenuPomoc"},   {"FlatButton30", "StatystykiMenu"},
    };
    MenuHarness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subMenu);
        h.hover(h.button(c.mainButton));
        FlatPanel* subMenu = h.menu(c.subMenu);
        const QImage box = subMenu->grab().toImage();
        const int bottom = box.height() - 1;
        ASSERT_GT(bottom, 0);
        int blue = 0;
        for (int x = 0; x < box.width(); ++x)
            blue += box.pixelColor(x, bottom) == FlatStyle::TitleBlue ? 1 : 0;
        EXPECT_EQ(blue, box.width());
    }
}

// The side panel looks as it did before a command once the command is over: no sub-menu left open
// or drawn, no button left highlighted.
TEST(SideMenu, EveryCommandLeavesThePanelAsItWasAtRest) {
    const struct {
        const char* mainButton;
        const char* item;
    } commands[] = {
        {"FlatButton17", "FlatButton18"},   {"FlatButton17", "FlatButton19"},
        {"FlatButton17", "FlatButton21"},   {"FlatButton1", "FlatButton13"},
        {"FlatButton1", "FlatButton14"},    {"FlatButton1", "FlatButton15"},
        {"FlatButton1", "FlatButton16"},    {"FlatButton5", "FlatButton7"},
        {"FlatButton5", "FlatButton8"},     {"FlatButton22", "FlatButton23"},
        {"FlatButton22", "FlatButton29"},   {"FlatButton9", "FlatButton12"},
        {"FlatButton9", "FlatButton11"},    {"FlatButton30", "FlatButton31"},
        {"FlatButton30", "FlatButton32"},   {"FlatButton30", "FlatButton33"},
        {"FlatButton30", "FlatButton34"},   {"FlatButton17", "addHomeworkButton"},
        {"FlatButton17", "homeworkButton"},
    };
    MenuHarness h;
    const QImage atRest = h.form->ppanel->grab().toImage();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.item);
        QTimer::singleShot(0, h.form, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        h.hover(h.button(c.mainButton));
        QTest::mouseClick(h.button(c.item), Qt::LeftButton);
        EXPECT_EQ(h.form->ppanel->grab().toImage(), atRest);
    }
}
