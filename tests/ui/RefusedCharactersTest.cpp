// The entry fields and the notes pad take only what the diary's files can hold: whatever way text comes
// in, a letter written with its mark is joined into the code page's letter, anything else the code page
// lacks is refused with a beep, and after a store and a restart every field shows what it showed.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatMaskEdit.h"
#include "controls/FlatMemo.h"
#include "support/QtPrinting.h"
#include "ui/MainWindowHarness.h"

namespace {

enum class Way { Keys, Paste, MenuPaste, Drop, InputMethod };

const char* nameOf(Way way) {
    switch (way) {
    case Way::Keys:
        return "keys";
    case Way::Paste:
        return "paste";
    case Way::MenuPaste:
        return "paste from the menu";
    case Way::Drop:
        return "drop";
    case Way::InputMethod:
        return "input method";
    }
    return "";
}

// A field of the main window: a single-line edit or a memo.
struct Field {
    const char* name;
    FlatEdit* edit = nullptr;
    FlatMemo* memo = nullptr;

    QWidget* widget() const { return edit ? static_cast<QWidget*>(edit) : memo; }
    QString shown() const { return edit ? edit->text() : memo->text(); }
    void setBeep(std::function<void()> beep) const {
        if (edit)
            edit->setBeep(std::move(beep));
        else
            memo->setBeep(std::move(beep));
    }
    void setText(const QString& text, int caret) const {
        if (edit) {
            edit->setText(text);
            edit->setCursorPosition(caret);
            return;
        }
        memo->setWindowsText(text);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(caret);
        memo->setTextCursor(cursor);
    }
    int caret() const { return edit ? edit->cursorPosition() : memo->textCursor().position(); }
};

// The test field, the note and the notes pad.
std::vector<Field> fieldsOf(TForm1& form) {
    return {{"Combobox1", form.entryEditor().testField(), nullptr},
            {"RichEdit1", nullptr, form.entryEditor().noteField()},
            {"editor", nullptr, form.notesPad().field()}};
}

// One key press for each character, as a keyboard sends them (QTest::keyClicks passes Latin-1 only).
void typeKeys(QWidget* target, const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool pair =
            text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(at, pair ? 2 : 1),
                            Qt::NoModifier);
        if (pair)
            ++at;
    }
}

void pasteWithKeys(QWidget* target, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// "Paste" of the field's context menu: the edit's and the note's standard one, the notes pad's own.
void pasteFromMenu(TForm1& form, const Field& field, const QString& text) {
    QApplication::clipboard()->setText(text);
    if (field.memo == form.notesPad().field()) {
        form.notesPad().clipboardMenu()->findChild<QAction*>(QStringLiteral("Wklej1"))->trigger();
        return;
    }
    QWidget* target = field.edit ? static_cast<QWidget*>(field.edit) : field.memo->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4), target->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(target, &request);
    QMenu* menu = nullptr;
    for (QMenu* shown : field.widget()->findChildren<QMenu*>())
        if (shown->isVisible())
            menu = shown;
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
}

void enter(TForm1& form, Way way, const Field& field, const QString& text) {
    switch (way) {
    case Way::Keys:
        typeKeys(field.widget(), text);
        return;
    case Way::Paste:
        pasteWithKeys(field.widget(), text);
        return;
    case Way::MenuPaste:
        pasteFromMenu(form, field, text);
        return;
    case Way::Drop: { // a drop reaches only the widget that took the drag's entry
        QMimeData data;
        data.setText(text);
        QWidget* target = field.edit ? static_cast<QWidget*>(field.edit) : field.memo->viewport();
        QDragEnterEvent entry(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &entry);
        ASSERT_TRUE(entry.isAccepted());
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return;
    }
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field.widget(), &commit);
        return;
    }
    }
}

} // namespace

TEST(RefusedCharacters, EveryWayInKeepsWhatTheFilesHoldAndBeepsForTheRest) {
    // An emoji, a Cyrillic letter, "ą" and "é" spelt as letter and mark, half an emoji and a CJK sign.
    const QString text = QString::fromUtf16(u"Test \U0001F600\u0436a\u0328e\u0301\xd800\u65e5 koniec");
    const QString kept = QStringLiteral("Test ąé koniec");
    const struct {
        Way way;
        int beeps; // a key press is refused on its own; a paste, drop or commit as a whole
    } cases[] = {{Way::Keys, 4}, {Way::Paste, 1}, {Way::MenuPaste, 1}, {Way::Drop, 1}, {Way::InputMethod, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.way));
        MainWindowHarness h;
        h.prepareQuietStart();
        TForm1& form = h.start();
        for (const Field& field : fieldsOf(form)) {
            SCOPED_TRACE(field.name);
            int beeps = 0;
            field.setBeep([&beeps] { ++beeps; });
            enter(form, c.way, field, text);
            EXPECT_EQ(field.shown(), kept);
            EXPECT_EQ(beeps, c.beeps);
            field.setBeep([] {});
        }

        ASSERT_TRUE(form.close());
        h.restart();
        for (const Field& field : fieldsOf(*h.form))
            EXPECT_EQ(field.shown(), kept) << field.name << " after a restart";
    }
}

TEST(RefusedCharacters, ANoteKeepsItsLineBreaksAndASingleLineFieldRefusesThem) {
    MainWindowHarness h;
    h.prepareQuietStart();
    TForm1& form = h.start();
    const QString shownInNote = QStringLiteral("raz\ndwa\ntrzy\ncztery\npięć");
    for (const Field& field : fieldsOf(form)) {
        SCOPED_TRACE(field.name);
        int beeps = 0;
        field.setBeep([&beeps] { ++beeps; });
        if (field.edit) {
            pasteWithKeys(field.widget(), QString::fromUtf16(u"raz\u2028dwa\u2029trzy"));
            EXPECT_EQ(field.shown(), QStringLiteral("razdwatrzy"));
            EXPECT_EQ(beeps, 1);
        } else {
            typeKeys(field.widget(), QStringLiteral("raz"));
            QTest::keyClick(field.widget(), Qt::Key_Return, Qt::ShiftModifier); // a line, not a paragraph
            typeKeys(field.widget(), QStringLiteral("dwa"));
            QTest::keyClick(field.widget(), Qt::Key_Return);
            typeKeys(field.widget(), QStringLiteral("trzy"));
            pasteWithKeys(field.widget(), QString::fromUtf16(u"\u2028cztery\u2029pi\u0119\u0107"));
            EXPECT_EQ(field.shown(), shownInNote);
            EXPECT_EQ(field.memo->windowsText(), QStringLiteral("raz\r\ndwa\r\ntrzy\r\ncztery\r\npięć"));
            EXPECT_EQ(beeps, 0);
        }
        field.setBeep([] {});
    }

    ASSERT_TRUE(form.close());
    h.restart();
    EXPECT_EQ(h.form->entryEditor().testField()->text(), QStringLiteral("razdwatrzy"));
    EXPECT_EQ(h.form->entryEditor().noteField()->text(), shownInNote);
    EXPECT_EQ(h.form->notesPad().field()->text(), shownInNote);
}

TEST(RefusedCharacters, WhatIsPastedGoesInAtTheCaretAndTheCaretFollowsIt) {
    const struct {
        const char16_t* pasted;
        const char* shown;
        int caret;
        int beeps;
    } cases[] = {
        {u"\U0001F600x", "axb", 2, 1},   {u"\u0328", "ąb", 1, 0}, // joins the letter before the caret
        {u"\u0328\u0416y", "ąyb", 2, 1}, {u"\u0416", "ab", 1, 1},
        {u"y\u0303", "ayb", 2, 1}, // no "ỹ" in the code page: its letter stays
    };
    MainWindowHarness h;
    h.prepareQuietStart();
    TForm1& form = h.start();
    for (const auto& c : cases) {
        const QString pasted = QString::fromUtf16(c.pasted);
        SCOPED_TRACE(pasted.toStdString());
        for (const Field& field : fieldsOf(form)) {
            SCOPED_TRACE(field.name);
            field.setText(QStringLiteral("ab"), 1);
            int beeps = 0;
            field.setBeep([&beeps] { ++beeps; });
            if (field.memo == form.notesPad().field()) { // the notes pad's own menu
                QApplication::clipboard()->setText(pasted);
                form.notesPad().clipboardMenu()->findChild<QAction*>(QStringLiteral("Wklej1"))->trigger();
            } else {
                pasteWithKeys(field.widget(), pasted);
            }
            EXPECT_EQ(field.shown(), QString::fromUtf8(c.shown));
            EXPECT_EQ(field.caret(), c.caret);
            EXPECT_EQ(beeps, c.beeps);
            field.setBeep([] {});
        }
    }
}

TEST(RefusedCharacters, ARefusedKeyLeavesTheFieldAndItsSelectionAsTheyWere) {
    MainWindowHarness h;
    h.prepareQuietStart();
    TForm1& form = h.start();
    for (const Field& field : fieldsOf(form)) {
        SCOPED_TRACE(field.name);
        typeKeys(field.widget(), QStringLiteral("abc"));
        QTest::keyClick(field.widget(), Qt::Key_A, Qt::ControlModifier); // select all
        int beeps = 0;
        field.setBeep([&beeps] { ++beeps; });
        typeKeys(field.widget(), QString::fromUtf16(u"\u0436\U0001F600"));
        EXPECT_EQ(field.shown(), QStringLiteral("abc"));
        EXPECT_EQ(beeps, 2);
        typeKeys(field.widget(), QStringLiteral("x")); // the selection is still there to be replaced
        EXPECT_EQ(field.shown(), QStringLiteral("x"));
        field.setBeep([] {});
    }
}

// The edit's own guard, for text that comes in by a way it does not filter on arrival.
TEST(RefusedCharacters, TextInsertedByAnyOtherWayIsFilteredByTheEditItself) {
    FlatEdit edit(QStringLiteral("Edit1"), nullptr);
    edit.setMaxLength(20);
    int beeps = 0;
    edit.setBeep([&beeps] { ++beeps; });
    edit.insert(QString::fromUtf16(u"a\U0001F600b\u0436c"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    EXPECT_EQ(beeps, 1);
    edit.insert(QString::fromUtf16(u"e\u0301"));
    EXPECT_EQ(edit.text(), QStringLiteral("abcé"));
    EXPECT_EQ(beeps, 1);
}

// A mask's literals and blanks are the mask's business, even one the code page lacks.
TEST(RefusedCharacters, AMaskedEditKeepsItsMasksLiterals) {
    FlatMaskEdit edit(QStringLiteral("poczatek_roku"),
                      QString::fromUtf16(u"00\u2192"
                                         u"00;_"),
                      nullptr);
    int beeps = 0;
    edit.setBeep([&beeps] { ++beeps; });
    typeKeys(&edit, QString::fromUtf16(u"12\u043634"));
    EXPECT_EQ(edit.maskedText(), QString::fromUtf16(u"12\u219234"));
    EXPECT_EQ(beeps, 1);
}
