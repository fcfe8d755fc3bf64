/*
 * Checks what a screen reader finds in the main window: which controls it can reach, and the name
 * and description it reads for them. accessibleTree gathers the reachable objects at one moment,
 * so a test has to call it again after a sub-menu opens. The second test asks each control's own
 * accessible interface instead.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCalendarWidget>
#include <QLabel>
#include <QSet>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "ui/MainWindowHarness.h"

namespace {

// Every object a screen reader reaches from the window through the accessible children.
QSet<QObject*> accessibleTree(QWidget* window) {
    // Depth-first walk with a list as the stack. It keeps no check for visited nodes and relies on
    // the children forming a tree.
    QSet<QObject*> reached;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        // Skips a missing interface, be it the window's own or a child's.
        if (node == nullptr)
            continue;
        reached << node->object();
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return reached;
}

} // namespace

TEST(AccessibleTree, OnlyShownControlsAreListedAndASubMenuJoinsWhenItOpens) {
    MainWindowHarness h;
    h.prepareQuietStart();
    h.start();
    QSet<QObject*> tree = accessibleTree(h.form);
    // These controls exist as widgets all along, so their absence shows that hidden controls are
    // left out of the tree.
    for (QWidget* hidden : {static_cast<QWidget*>(h.form->entryEditor().keyLabel()),
                            static_cast<QWidget*>(h.form->SpeedButton1), static_cast<QWidget*>(h.form->Laduj),
                            static_cast<QWidget*>(h.button("FlatButton18"))})
        EXPECT_FALSE(tree.contains(hidden)) << hidden->objectName().toStdString();
    EXPECT_TRUE(tree.contains(h.form->entryEditor().testField()));
    EXPECT_TRUE(tree.contains(h.button("FlatButton17")));

    h.hover(h.button("FlatButton17")); // "Wpis" opens its sub-menu
    // Collected anew, since the earlier set does not follow the window's changes.
    tree = accessibleTree(h.form);
    EXPECT_TRUE(tree.contains(h.button("FlatButton18")));
    EXPECT_FALSE(tree.contains(h.button("FlatButton31"))); // "Statystyki" is still shut
}

TEST(AccessibleTree, ControlsHaveTheirPolishNameAndTheirHintAsDescription) {
    MainWindowHarness h;
    h.prepareQuietStart();
    h.start();
    const struct {
        QWidget* control;
        const char* name;
    } cases[] = {
        {h.form->entryEditor().testField(), "Sprawdzian"},
        {h.form->entryEditor().quizFields()[1], "Kartkówka 2"},
        {h.form->entryEditor().subjectFields()[7], "Przedmiot 8"},
        {h.form->entryEditor().markFields()[0], "Ocena 1"},
        {h.form->entryEditor().noteField(), "Inne"},
        {h.form->notesPad().field(), "Notatki"},
        {h.form->findChild<FlatSpeedButton*>(QStringLiteral("SpeedButton4")), "Przewiń notatki w górę"},
        {h.form->SpeedButton2, "Zamknij program"},
        {h.form->SpeedButton3, "Minimalizuj"},
        {h.form->calendar().widget(), "Kalendarz"},
        {h.button("FlatButton6"), "Koniec"},
    };
    // Names count from 1 and the lists from 0, so quizFields()[1] is "Kartkówka 2". The
    // description is compared with the control's current tooltip, so changing a hint needs no
    // change here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(control->text(QAccessible::Description), c.control->toolTip());
    }
    // The plan window has not been shown, so its edits have to be built first. With eight lessons
    // a day, index 10 is 1 * 8 + 2: the second day, Tuesday, and its third lesson.
    h.planWindow->ensureControlsBuilt();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(h.planWindow->PlanEdits[10])->text(QAccessible::Name),
              QStringLiteral("Wtorek, lekcja 3"));
}
