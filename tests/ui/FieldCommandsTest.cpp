/*
 * Tests the commands that act on the main window's fields: the list of marks, the clearing menu
 * and the scroll buttons of the two notes. Menu actions are mostly triggered directly, without
 * opening the menu, so the focused field or the action itself decides what changes. The
 * table-driven tests start a new window for each case, so no text, focus or scroll position
 * carries over. Scroll requests are queued, so events have to be processed before a new position
 * can be read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatSpeedButton.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// Keeps the menu's order, and a separator would add an empty caption, so comparing the list also
// catches extra or moved entries.
QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    return captions;
}

// A missing action ends this helper only; the caller goes on and its own checks then fail.
void trigger(const QMenu* menu, const char* name) {
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

// No line break follows the last line, so manyLines(2) is "wiersz 1\nwiersz 2" and the text has
// exactly count lines.
QString manyLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("wiersz %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// The main window's own edits, not those of the secondary windows it owns.
QList<FlatEdit*> mainWindowEdits(TForm1& form) {
    QList<FlatEdit*> edits;
    // The search goes through all descendants, which include the edits of owned windows; comparing
    // window() with the form drops those.
    for (QLineEdit* line : form.findChildren<QLineEdit*>()) // Qt's own line edits are no FlatEdits
        if (auto* edit = dynamic_cast<FlatEdit*>(line); edit != nullptr && edit->window() == &form)
            edits << edit;
    return edits;
}

} // namespace

TEST(MarkList, TheFocusedMarkFieldGetsExactlyTheDigit) {
    const struct {
        const char* focused;
        const char* item;
        QString expected; // the focused field's text afterwards
    } cases[] = {
        {"Edit12", "N51", QStringLiteral("5")},
        {"edit9", "N11", QStringLiteral("1")},
        {"Edit16", "N61", QStringLiteral("6")},
        {"Edit3", "N51", QStringLiteral("stare")}, // a subject field: nothing changes
        {"Combobox1", "N21", QStringLiteral("stare")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        MainWindowHarness h;
        TForm1& form = h.start();
        EXPECT_EQ(captionsOf(form.entryEditor().markMenu()),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
        const QList<FlatEdit*> fields = mainWindowEdits(form);
        // Filling all the edits makes a digit that lands in the wrong one visible. It also shows
        // that the digit replaces the text: the result is "5", not "stare5".
        for (FlatEdit* edit : fields)
            edit->setText(QStringLiteral("stare"));
        auto* focused = form.findChild<FlatEdit*>(QString::fromLatin1(c.focused));
        focused->setFocus();
        trigger(form.entryEditor().markMenu(), c.item);
        for (FlatEdit* edit : fields)
            EXPECT_EQ(edit->text(), edit == focused ? c.expected : QStringLiteral("stare"))
                << edit->objectName().toStdString();
    }
}

TEST(MarkList, OpensOnTheMarkFieldsOnly) {
    MainWindowHarness h;
    TForm1& form = h.start();
    for (const char* name : {"edit9", "Edit13", "Edit16"}) {
        auto* mark = form.findChild<FlatEdit*>(QString::fromLatin1(name));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), mark->mapToGlobal(QPoint(5, 5)));
        // sendEvent delivers at once, so the menu's visibility can be checked on the next line.
        QApplication::sendEvent(mark, &event);
        EXPECT_TRUE(form.entryEditor().markMenu()->isVisible()) << name;
        // Closed before the next field is tried, or a menu left open from this one would satisfy
        // that check.
        form.entryEditor().markMenu()->close();
    }
    EXPECT_NE(form.entryEditor().subjectFields()[0]->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST(ClearingCommands, EachEmptiesExactlyItsFields) {
    // Field order as MainWindowHarness::fieldTexts gives it: Combobox1..3, Edit1..8, marks, RichEdit1.
    QList<int> tests{0, 1, 2}, subjects, marks, note{19};
    for (int i = 3; i < 11; ++i)
        subjects << i;
    for (int i = 11; i < 19; ++i)
        marks << i;
    const struct {
        const char* item;
        QString caption;
        QList<int> emptied;
    } cases[] = {
        {"ylkooceny1", QStringLiteral("Tylko oceny"), marks},
        {"Sprawdzianyikartkwki1", QStringLiteral("Sprawdziany i kartkówki"), tests},
        {"Inne1", QStringLiteral("Inne"), note},
        {"Wszystko1", QStringLiteral("Wszystko"), tests + subjects + marks + note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        MainWindowHarness h;
        TForm1& form = h.start();
        // A field that was empty beforehand would look cleared whether or not the command touched
        // it.
        h.fillEveryField(QStringLiteral("x"));
        const QStringList before = h.fieldTexts();
        auto* action = form.entryEditor().clearingMenu()->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), c.caption);
        action->trigger();
        const QStringList after = h.fieldTexts();
        // Checks both directions: listed fields have to be empty and the others unchanged. For
        // "Inne" only field 19 may differ.
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], c.emptied.contains(i) ? QString() : before[i]) << "field " << i;
        EXPECT_FALSE(QFile::exists(h.diaryPath())) << "nothing is stored by a clearing command";
    }
}

// Each button with the field it scrolls and the direction.
TEST(ScrollButtons, ALeftPressScrollsOneLineLaterWithoutMovingCaretSelectionOrFocus) {
    const struct {
        const char* button;
        bool pad;
        int direction;
    } cases[] = {
        {"SpeedButton4", true, -1},
        {"SpeedButton5", true, +1},
        {"SpeedButton6", false, -1},
        {"SpeedButton7", false, +1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        MainWindowHarness h;
        TForm1& form = h.start();
        // pad chooses between the notes pad and the note of the day's entry; the pad gets more
        // lines so that it overflows too.
        FlatMemo* field = c.pad ? form.notesPad().field() : form.entryEditor().noteField();
        field->setPlainText(manyLines(c.pad ? 60 : 20));
        QScrollBar* bar = field->verticalScrollBar();
        // Starting from 2, a step leads to 1 or 3. With a maximum above 4 neither end of the range
        // can swallow it.
        ASSERT_GT(bar->maximum(), 4);
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(3);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        field->setTextCursor(cursor);
        // Set after the cursor, since placing a cursor can scroll it into view. Code that moved
        // the caret or made it visible again would now change the position by more than one line.
        bar->setValue(2); // the caret's line is out of sight now
        // Focus rests outside both the note and the button, so either of them taking it would show
        // in the last check.
        form.entryEditor().quizFields()[0]->setFocus();
        auto* button = form.findChild<FlatSpeedButton*>(QString::fromLatin1(c.button));

        QTest::mousePress(button, Qt::RightButton);
        QTest::mouseRelease(button, Qt::RightButton);
        QTest::mousePress(button, Qt::MiddleButton);
        QTest::mouseRelease(button, Qt::MiddleButton);
        // Delivers whatever the right and middle presses may have queued; without this the
        // position would still read 2 even if they did scroll.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), 2) << "other buttons do nothing";

        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(bar->value(), 2) << "the request is queued";
        QCoreApplication::processEvents();
        // The press alone is enough, before any release: SpeedButton5 goes from 2 to 3 and
        // SpeedButton4 from 2 to 1.
        EXPECT_EQ(bar->value(), 2 + c.direction);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), 2 + c.direction) << "holding the button does not repeat";
        QTest::mouseRelease(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), 2 + c.direction);

        EXPECT_EQ(field->textCursor().anchor(), 3);
        EXPECT_EQ(field->textCursor().position(), 7);
        EXPECT_EQ(QApplication::focusWidget(), form.entryEditor().quizFields()[0]);
    }
}

TEST(ScrollButtons, UpAtTheTopChangesNothing) {
    MainWindowHarness h;
    TForm1& form = h.start();
    form.notesPad().field()->setPlainText(manyLines(60));
    form.notesPad().field()->verticalScrollBar()->setValue(0);
    QTest::mouseClick(form.findChild<FlatSpeedButton*>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
    // The click only queues its request, so checking earlier would pass before the button had any
    // effect.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.notesPad().field()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(form.notesPad().field()->text(), manyLines(60));
}

// The two notes scroll by their buttons only: a text longer than the field shows no scroll bar.
TEST(ScrollButtons, ANoteLongerThanItsFieldShowsNoScrollBar) {
    const struct {
        const char* field;
        int lines;
    } cases[] = {
        {"editor", 60},
        {"RichEdit1", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        MainWindowHarness h;
        TForm1& form = h.start();
        auto* field = form.findChild<FlatMemo*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        // The last line ends in 80 wide letters without a space, to press against the field's
        // width as well as its height.
        field->setPlainText(manyLines(c.lines) + QStringLiteral(" ") + QString(80, QLatin1Char('W')));
        QCoreApplication::processEvents();
        // Without overflow a missing scroll bar would mean nothing. The hidden bar still keeps its
        // range, which is what the scroll buttons move through.
        ASSERT_GT(field->verticalScrollBar()->maximum(), 0) << "the text overflows";
        EXPECT_FALSE(field->verticalScrollBar()->isVisible());
        EXPECT_FALSE(field->horizontalScrollBar()->isVisible());
        EXPECT_EQ(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}
