/*
 * Sends key presses and mouse clicks to the main window and its secondary windows and checks what
 * opens, what reaches the diary file and where the focus lands. Each test builds its own
 * KeyboardHarness, so the stored day, the selected date and the focus start afresh. What was
 * stored is read back from the diary file through stored(), not from the fields on screen. Windows
 * that block their caller are examined inside whileModal: its first callable opens the window, its
 * second looks at it while it is open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

namespace {

// Today is Friday 5 March 2004, stored with its test.
struct KeyboardHarness : StatsWindowHarness {
    KeyboardHarness() : StatsWindowHarness(diaryOf({{"2004-03-05", {}, "Fizyka"}})) {
        // QApplication::focusWidget() answers only for the active window, so the focus checks
        // below need the form to be active first.
        QApplication::setActiveWindow(form);
    }
    void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // The diary file's record of the day, as stored; an empty entry when the day has none.
    TDiaryEntry stored(const char* key) const {
        const QByteArray file = readFileBytes(diaryPath());
        // The file is a plain run of records of TDiaryEntry::Size bytes, so the scan moves one
        // whole record at a time. The bound leaves out an incomplete record at the end, and the
        // first record with the date wins.
        for (qsizetype at = 0; at + TDiaryEntry::Size <= file.size(); at += TDiaryEntry::Size) {
            TDiaryEntry entry;
            std::copy_n(file.constData() + at, TDiaryEntry::Size, entry.bytes.data());
            if (entry.text(DiaryField::EntryDate) == QLatin1String(key))
                return entry;
        }
        return TDiaryEntry();
    }
};

} // namespace

TEST(Keyboard, F1CtrlPAndCtrlFOpenTheirWindowsFromAnyField) {
    KeyboardHarness h;
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QDialog* window;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, h.aboutWindow},
        {Qt::Key_P, Qt::ControlModifier, h.printPreview},
        {Qt::Key_F, Qt::ControlModifier, h.searchWindow},
    };
    // Three shortcuts from three fields make nine rounds. The fields are of different groups
    // (quiz, mark, notes pad), so a field that kept a shortcut to itself would show up here.
    for (const auto& c : cases) {
        for (QWidget* field : {static_cast<QWidget*>(h.form->entryEditor().quizFields()[1]),
                               static_cast<QWidget*>(h.form->entryEditor().markFields()[7]),
                               static_cast<QWidget*>(h.form->notesPad().field())}) {
            SCOPED_TRACE(c.window->windowTitle().toStdString() + " from " +
                         field->objectName().toStdString());
            // The window opened in the round before may have taken the activation, and setFocus()
            // gives real keyboard focus only inside the active window.
            QApplication::setActiveWindow(h.form);
            field->setFocus();
            // Null again for each round, so a shortcut that opens nothing cannot pass on the
            // window of the round before.
            QDialog* opened = nullptr;
            h.whileModal([&] { h.press(field, c.key, c.modifiers); },
                         [&](QDialog& window) { opened = &window; });
            EXPECT_EQ(opened, c.window);
        }
    }
}

TEST(Keyboard, CtrlSStoresTheEntryOnScreenWithoutChangingTheDay) {
    KeyboardHarness h;
    h.form->entryEditor().testField()->setFocus();
    // With the old text selected, typing replaces it; otherwise the field could end up holding
    // both "Fizyka" and "Chemia".
    h.form->entryEditor().testField()->selectAll();
    QTest::keyClicks(h.form->entryEditor().testField(), QStringLiteral("Chemia"));
    // The file still has the old subject after the typing, which shows that the change two lines
    // down comes from Ctrl+S.
    EXPECT_EQ(h.stored("2004-03-05").text(DiaryField::TestSubject), QStringLiteral("Fizyka"));
    h.press(h.form->entryEditor().testField(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(h.stored("2004-03-05").text(DiaryField::TestSubject), QStringLiteral("Chemia"));
    // Storing must leave the date, its label and the typed text as they were.
    EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 5));
    EXPECT_EQ(h.form->entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-05"));
    EXPECT_EQ(h.form->entryEditor().testField()->text(), QStringLiteral("Chemia"));
}

TEST(Keyboard, AltArrowsStepThroughTheDaysAndAltHomeOrTheCalendarPictureComesBackToToday) {
    KeyboardHarness h;
    FlatEdit* test = h.form->entryEditor().testField();
    test->setFocus();
    // An unsaved change on 5 March: the step to the next day has to store it before the fields are
    // filled for 6 March.
    test->setText(QStringLiteral("Historia"));
    h.press(test, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 6));
    EXPECT_EQ(h.stored("2004-03-05").text(DiaryField::TestSubject),
              QStringLiteral("Historia")); // stored first
    // 6 March has no record, so the text of the day before must not stay in the field.
    EXPECT_EQ(test->text(), QString());
    h.press(test, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 5));
    EXPECT_EQ(test->text(), QStringLiteral("Historia"));
    // Two steps back, 5 to 4 to 3 March, this time with the keys sent to the note, where Alt+Left
    // must also change the day.
    h.press(h.form->entryEditor().noteField(), Qt::Key_Left, Qt::AltModifier);
    h.press(h.form->entryEditor().noteField(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 3));
    h.press(h.form->entryEditor().subjectFields()[0], Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 5));
    EXPECT_EQ(h.form->entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-05"));

    // Leaves today first; the click on the picture would otherwise prove nothing, as the date
    // would already be right. Hence the ASSERT on the next line.
    h.press(test, Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 6));
    QTest::mouseClick(h.form->Image2, Qt::LeftButton);
    EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 3, 5));
    EXPECT_TRUE(h.form->Image2->toolTip().endsWith(QStringLiteral("(Alt+Home)")));
    EXPECT_TRUE(h.button("FlatButton12")->toolTip().endsWith(QStringLiteral("(F1)")));
    EXPECT_TRUE(h.button("FlatButton21")->toolTip().endsWith(QStringLiteral("(Ctrl+P)")));
}

TEST(Keyboard, TheSidePanelIsWalkedByTheArrowKeysThroughEverySubMenu) {
    KeyboardHarness h;
    // Main buttons in the order Down visits them, each with its sub-menu, that sub-menu's height
    // when open, and its items in the order Down visits those.
    const struct {
        const char* button;
        const char* subMenu;
        int height;
        QStringList items;
    } panel[] = {
        {"FlatButton17", "WpisMenu", 98,
         strings({"FlatButton18", "FlatButton19", "FlatButton21", "addHomeworkButton", "homeworkButton"})},
        {"FlatButton1", "MenuWyczysc", 77,
         strings({"FlatButton13", "FlatButton14", "FlatButton15", "FlatButton16"})},
        {"FlatButton5", "KopiaMenu", 39, strings({"FlatButton7", "FlatButton8"})},
        {"FlatButton22", "InneMenu", 41, strings({"FlatButton23", "FlatButton29"})},
        {"FlatButton9", "MenuPomoc", 39, strings({"FlatButton12", "FlatButton11"})},
        {"FlatButton30", "StatystykiMenu", 77,
         strings({"FlatButton31", "FlatButton32", "FlatButton33", "FlatButton34"})},
    };
    const auto focused = [] { return QApplication::focusWidget(); };
    // A closed sub-menu has height 0. The open ones are listed as name and height, such as
    // "WpisMenu=98", so comparing with a list of one checks the right sub-menu, its full height
    // and that the other five are shut.
    const auto openMenus = [&] {
        QStringList open;
        for (const auto& entry : panel)
            if (h.menu(entry.subMenu)->height() != 0)
                open << QString::fromLatin1(entry.subMenu) + QLatin1Char('=') +
                            QString::number(h.menu(entry.subMenu)->height());
        return open;
    };
    // The field that has the focus when F10 is pressed is the one Escape must give it back to at
    // the end.
    h.form->entryEditor().quizFields()[0]->setFocus();
    h.press(h.form->entryEditor().quizFields()[0], Qt::Key_F10);
    // Seven passes over six buttons: pass 6 looks at panel[0] again and so proves that Down on the
    // last button wraps to the first.
    for (int step = 0; step <= 6; ++step) { // round the panel, back to "Wpis"
        const auto& entry = panel[step % 6];
        SCOPED_TRACE(entry.button);
        ASSERT_EQ(focused(), h.button(entry.button));
        EXPECT_EQ(openMenus(), QStringList(QString::fromLatin1(entry.subMenu) + QLatin1Char('=') +
                                           QString::number(entry.height)));
        if (step < 6) {
            h.press(focused(), Qt::Key_Right);
            // One pass more than there are items. With two items the passes expect items 0, 1 and
            // 0 again, and the last Down leaves the focus on item 1.
            for (int item = 0; item <= entry.items.size(); ++item) { // round the sub-menu
                EXPECT_EQ(focused()->objectName(), entry.items[item % entry.items.size()]);
                h.press(focused(), Qt::Key_Down);
            }
            // Undoes that last Down, so the focus is on the first item again.
            h.press(focused(), Qt::Key_Up);
            EXPECT_EQ(focused()->objectName(), entry.items.first());
            // Left goes back to the main button, and the Down after it moves on to the next one,
            // whose sub-menu is checked at the top of the next pass.
            h.press(focused(), Qt::Key_Left);
            EXPECT_EQ(focused(), h.button(entry.button));
            h.press(focused(), Qt::Key_Down);
        }
    }
    // The loop ended on the first button, so Up has to wrap to the last.
    h.press(focused(), Qt::Key_Up);
    EXPECT_EQ(focused(), h.button("FlatButton30"));
    h.press(focused(), Qt::Key_Escape);
    EXPECT_TRUE(openMenus().isEmpty());
    EXPECT_EQ(focused(), h.form->entryEditor().quizFields()[0]);
}

TEST(Keyboard, EnterRunsASubMenuCommandAsAClickAndAClickOnAMainButtonOpensItsSubMenu) {
    KeyboardHarness h;
    h.form->entryEditor().subjectFields()[2]->setFocus();
    h.press(h.form->entryEditor().subjectFields()[2], Qt::Key_F10);
    h.press(QApplication::focusWidget(), Qt::Key_Up); // round to "Statystyki"
    h.press(QApplication::focusWidget(), Qt::Key_Up); // "Pomoc"
    // On a main button Return puts the focus on the first item of its sub-menu, as Right does.
    h.press(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), h.button("FlatButton12")); // "O programie"
    QDialog* opened = nullptr;
    // Neither the closed height 0 nor the open height 39, so a window that never came up cannot be
    // taken for either.
    int subMenuWhileOpen = -1;
    h.whileModal([&] { h.press(QApplication::focusWidget(), Qt::Key_Return); },
                 [&](QDialog& window) {
                     // The height has to be read while the window is open; afterwards the sub-menu
                     // is shut and the order of the two can no longer be seen.
                     opened = &window;
                     subMenuWhileOpen = h.menu("MenuPomoc")->height();
                 });
    EXPECT_EQ(opened, h.aboutWindow);
    EXPECT_EQ(subMenuWhileOpen, 39); // as a click: "O programie" shuts its sub-menu after the window
    EXPECT_EQ(h.menu("MenuPomoc")->height(), 0);
    // The main window's, active again.
    EXPECT_EQ(h.form->focusWidget(), h.form->entryEditor().subjectFields()[2]);

    QTest::mouseClick(h.button("FlatButton22"), Qt::LeftButton);
    EXPECT_EQ(h.menu("InneMenu")->height(), 41);
}

namespace {

// The controls of a window a pupil can reach: shown, with a size, enabled and taking the focus by Tab.
QList<QWidget*> reachableControls(QWidget* window) {
    QList<QWidget*> controls;
    // The search goes through children at every depth. A widget with a focus proxy is left out
    // because it hands the focus on and never holds it itself.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisibleTo(window) && child->isEnabled() && child->width() > 0 && child->height() > 0 &&
            (child->focusPolicy() & Qt::TabFocus) && child->focusProxy() == nullptr)
            controls << child;
    }
    return controls;
}

} // namespace

TEST(Keyboard, EverySecondaryWindowIsWalkedByTabClosedByEscapeAndEnterPressesItsDefault) {
    KeyboardHarness h;
    const struct {
        QDialog* window;
        const char* defaultButton; // pressed by Enter in a field; "" where the window has none
    } windows[] = {
        {h.planWindow, "FlatButton1"}, {h.settingsWindow, "FlatSpeedButton4"},
        {h.aboutWindow, ""},           {h.printPreview, ""},
        {h.averagesWindow, ""},        {h.upcomingTestsWindow, ""},
        {h.searchWindow, ""},          {h.exportWindow, ""},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window->windowTitle().toStdString());
        // exec() returns only when the window closes, so the checks run in the second callable. A
        // failed ASSERT there leaves that callable only, not the test.
        h.whileModal([&] { w.window->exec(); },
                     [&](QDialog& window) {
                         const QList<QWidget*> controls = reachableControls(&window);
                         ASSERT_FALSE(controls.isEmpty());
                         QApplication::setActiveWindow(&window);
                         QSet<QWidget*> reached;
                         controls.first()->setFocus(Qt::TabFocusReason);
                         // The focus is noted before each Tab, so the first control counts too.
                         // Four controls get ten presses, which leaves room for stops that are not
                         // in the list and for a second round.
                         for (int step = 0; step < 2 * controls.size() + 2; ++step) {
                             reached << window.focusWidget();
                             QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
                         }
                         for (QWidget* control : controls)
                             EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();

                         // An empty name means no default button is expected, and the Enter check
                         // is passed over.
                         if (*w.defaultButton != 0) {
                             auto* button = window.findChild<QPushButton*>(QLatin1String(w.defaultButton));
                             ASSERT_NE(button, nullptr);
                             // The spy is attached before Return is sent, and exactly one click is
                             // expected: none means Enter missed the button, two that it was
                             // handled twice.
                             QSignalSpy pressed(button, &QAbstractButton::clicked);
                             QLineEdit* field = window.findChild<QLineEdit*>();
                             ASSERT_NE(field, nullptr);
                             field->setFocus();
                             QTest::keyClick(field, Qt::Key_Return);
                             EXPECT_EQ(pressed.count(), 1);
                         }
                         // The default button may already have closed the window; Escape is tried
                         // only on one that is still open.
                         if (window.isVisible()) {
                             QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
                             EXPECT_FALSE(window.isVisible());
                         }
                     });
    }
}
