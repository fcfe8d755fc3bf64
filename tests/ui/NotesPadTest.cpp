/*
 * Drives the main window's notes pad through a whole session: the notes file is read at start-up,
 * edited in the pad or through its clipboard menu, and written back when the window closes. A test
 * puts the file in place between building the harness and calling start(), because loading happens
 * inside start(). Afterwards it compares the raw bytes on disk with what the pad held. Messages
 * and errors collect in h.platform, so their counts tell whether a load or a store spoke up.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "support/ControlPlaces.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

const QString NotesMissing = QStringLiteral("Plik notatki.ekd jest ukryty lub \r\nnie został utworzony ! ");

// A folder with an empty diary, so that only the notes file speaks at start-up.
struct NotesHarness : MainWindowHarness {
    // The removal has to follow prepareQuietStart() and precede start(). A test that needs notes
    // writes its own file after this constructor has run.
    NotesHarness() {
        prepareQuietStart();
        QFile::remove(notesPath());
    }
};

// Types text as the keyboard does; QTest::keyClicks takes only ASCII letters.
void typeText(QWidget* widget, const QString& text) {
    // One press and release per UTF-16 unit, with the character carried in the event's text and no
    // real key code. A character outside the basic plane would be split into two events, so keep
    // to letters such as Polish ones.
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

TEST(NotesPad, SitsUnderTheCalendarWithItsHintAndScrollButtons) {
    NotesHarness h;
    TForm1& form = h.start();
    // Places are x, y, width and height. The buttons beside the editor touch it: 5 + 201 = 206 is
    // their left edge, and the lower one ends at 368 + 22 = 390, as the editor does at 166 + 224.
    const std::vector<ControlPlace> places = {
        {"editor", {5, 166, 201, 224}},       {"SpeedButton4", {206, 166, 15, 22}},
        {"SpeedButton5", {206, 368, 15, 22}}, {"SpeedButton6", {290, 20, 23, 22}},
        {"SpeedButton7", {290, 88, 23, 22}},  {"postep", {1, 344, 111, 16}},
    };
    expectControlsAt(form, places);
    EXPECT_EQ(form.notesPad().field()->parentWidget(), form.Panel);
    EXPECT_EQ(form.findChild<FlatSpeedButton*>(QStringLiteral("SpeedButton6"))->parentWidget(), form.Panel2);
    EXPECT_EQ(form.notesPad().field()->toolTip(), QStringLiteral("Tutaj możesz wpiywać różne notatki"));
    // Zero means no limit on length here; a later test loads more than a megabyte and gets all of
    // it back.
    EXPECT_EQ(form.notesPad().field()->maxLength(), 0);
    EXPECT_EQ(form.notesPad().field()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(form.notesPad().field()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.notesPad().field()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (FlatSpeedButton* button : {form.findChild<FlatSpeedButton*>(QStringLiteral("SpeedButton4")),
                                    form.findChild<FlatSpeedButton*>(QStringLiteral("SpeedButton5")),
                                    form.findChild<FlatSpeedButton*>(QStringLiteral("SpeedButton6")),
                                    form.findChild<FlatSpeedButton*>(QStringLiteral("SpeedButton7"))})
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
}

TEST(NotesPad, AMissingFileIsReportedOnceAndClosingCreatesIt) {
    NotesHarness h;
    TForm1& form = h.start();
    EXPECT_EQ(h.platform.messages, QStringList{NotesMissing});
    EXPECT_TRUE(form.notesPad().field()->toPlainText().isEmpty());
    // QWidget::close() returns true when the close was accepted, so a false result elsewhere in
    // these tests means the window refused to go.
    ASSERT_TRUE(form.close());
    EXPECT_EQ(readFileBytes(h.notesPath()), QByteArray());

    h.restart(); // the 0-byte file loads as an empty pad without a message
    // The list carries over from the first start, so a single entry shows that the second start
    // added nothing.
    EXPECT_EQ(h.platform.messages, QStringList{NotesMissing});
    EXPECT_TRUE(h.form->notesPad().field()->toPlainText().isEmpty());
}

TEST(NotesPad, ADirectoryInThePlaceOfTheFileIsReportedAndTheWriteFailsAtClose) {
    NotesHarness h;
    // A directory occupies the path, so the file can be neither read at start-up nor written at
    // close.
    ASSERT_TRUE(QDir(h.folder.path()).mkdir(QStringLiteral("Notatki.ekd")));
    TForm1& form = h.start();
    EXPECT_EQ(h.platform.messages, QStringList{NotesMissing});
    typeText(form.notesPad().field(), QStringLiteral("kupić zeszyt"));
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(h.platform.errors.size(), 1);
    // A refused close is not rolled back: the diary is already on disk when the notes fail.
    EXPECT_EQ(readFileBytes(h.diaryPath()).size(), 666) << "the entry is stored before the notes";
}

// The file's bytes, what the pad shows of them, and the bytes a close writes back without an edit.
TEST(NotesPad, TheFileLoadsIntoThePadAndIsStoredBackAtClose) {
    // Any line break becomes one LF in the pad and CR LF on disk. In "a\rb\r\nc\n\rd" the LF and
    // the CR after c count as two breaks, hence the blank line before d. The letter d in the
    // Polish row is spelt \x64 because a plain d would be swallowed by the hex escape before it.
    // The control row gives its length, 6, since a bare literal would end at the NUL.
    const struct {
        const char* name;
        QByteArray file;
        QString shown;
        QByteArray stored;
    } cases[] = {
        {"0 bytes", QByteArray(), QString(), QByteArray()},
        {"lone LF", "pierwszy\ndrugi\n", QStringLiteral("pierwszy\ndrugi\n"), "pierwszy\r\ndrugi\r\n"},
        {"mixed breaks", "a\rb\r\nc\n\rd", QStringLiteral("a\nb\nc\n\nd"), "a\r\nb\r\nc\r\n\r\nd"},
        {"Polish letters", "\xa3\xf3\x64\x9f \xbf\xf3\xb3w", QStringLiteral("Łódź żółw"),
         "\xa3\xf3\x64\x9f \xbf\xf3\xb3w"},
        {"control bytes and NUL", QByteArray("x\0y\x01\x1bz", 6), QString::fromUtf16(u"x\0y\x01\x1bz", 6),
         QByteArray("x\0y\x01\x1bz", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each row keeps the folder and the message list of one case out of
        // the next.
        NotesHarness h;
        writeFileBytes(h.notesPath(), c.file);
        TForm1& form = h.start();
        EXPECT_TRUE(h.platform.messages.isEmpty());
        EXPECT_EQ(form.notesPad().field()->text(), c.shown);
        ASSERT_TRUE(form.close());
        EXPECT_EQ(readFileBytes(h.notesPath()), c.stored);
    }
}

TEST(NotesPad, TypedLinesAreStoredInWindows1250WithCrLf) {
    NotesHarness h;
    writeFileBytes(h.notesPath(), "stare");
    TForm1& form = h.start();
    form.notesPad().field()->setFocus();
    // Typing goes in at the cursor, so it is moved behind "stare" first; otherwise the result
    // would depend on where loading left it.
    form.notesPad().field()->moveCursor(QTextCursor::End);
    QTest::keyClick(form.notesPad().field(), Qt::Key_Return);
    QTest::keyClicks(form.notesPad().field(), QStringLiteral("Zadanie z fizyki"));
    QTest::keyClick(form.notesPad().field(), Qt::Key_Return);
    typeText(form.notesPad().field(), QStringLiteral("gęślą jaźń"));
    ASSERT_TRUE(form.close());
    // Each Polish letter takes one byte: the ten characters of the last line are ten bytes, where
    // UTF-8 would need fifteen.
    EXPECT_EQ(readFileBytes(h.notesPath()),
              QByteArray("stare\r\nZadanie z fizyki\r\ng\xea\x9cl\xb9 ja\x9f\xf1"));
}

TEST(NotesPad, AFailedWriteAtCloseKeepsTheWindowOpenAndTheOldFileWhole) {
    NotesHarness h;
    const QByteArray old = "stare notatki";
    writeFileBytes(h.notesPath(), old);
    TForm1& form = h.start();
    // Far above the 8192-byte limit below, so the store breaks off on size and not on access
    // rights.
    form.notesPad().field()->setPlainText(QString(100000, QLatin1Char('n')));
    {
        FileSizeLimit limit(8192); // the entry fits, the notes do not
        EXPECT_FALSE(form.close());
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(h.platform.errors.size(), 1);
    // A store that emptied the old file before writing the new text would fail here.
    EXPECT_EQ(readFileBytes(h.notesPath()), old);
    EXPECT_EQ(form.notesPad().field()->text().size(), 100000);

    EXPECT_TRUE(form.close()); // once the file can be written the program ends normally
    EXPECT_EQ(readFileBytes(h.notesPath()), QByteArray(100000, 'n'));
}

TEST(NotesPad, AMegabyteOfNotesLoadsAndIsStoredBack) {
    NotesHarness h;
    // Each line carries the offset at which it starts: "Notatka 0" is 17 bytes with its CR LF, so
    // the next is "Notatka 17". A lost, doubled or swapped line therefore shows in the final
    // comparison.
    QByteArray file;
    while (file.size() < 1024 * 1024)
        file += "Notatka " + QByteArray::number(file.size()) + " z\xb3ota\r\n";
    file += QByteArray(5000, 'w'); // and one long line that wraps
    writeFileBytes(h.notesPath(), file);
    TForm1& form = h.start();
    EXPECT_TRUE(h.platform.messages.isEmpty());
    // The window still takes input.
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Fizyka"));
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Fizyka"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(readFileBytes(h.notesPath()), file);
}

TEST(NotesPad, TheClipboardMenuActsOnThePadWhereverTheFocusIs) {
    NotesHarness h;
    TForm1& form = h.start();
    QStringList captions;
    for (QAction* action : form.notesPad().clipboardMenu()->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Wytnij"), QStringLiteral("Kopiuj"), QStringLiteral("Wklej"),
                           QStringLiteral("-"), QStringLiteral("Zaznacz wszystko")}));

    form.notesPad().field()->setPlainText(QStringLiteral("jeden dwa trzy"));
    // The test field gets both the focus and a selection of its own. A menu that acted on the
    // focused widget would copy or cut "Chemia" instead.
    form.entryEditor().testField()->setText(QStringLiteral("Chemia"));
    form.entryEditor().testField()->setFocus();
    form.entryEditor().testField()->selectAll();
    // Actions are found by object name and triggered without opening the menu, which would disturb
    // the focus.
    auto trigger = [&](const char* name) {
        form.notesPad().clipboardMenu()->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    };

    QTextCursor cursor = form.notesPad().field()->textCursor();
    // "jeden " is six characters long, so positions 6 to 9 enclose the middle word.
    cursor.setPosition(6);
    cursor.setPosition(9, QTextCursor::KeepAnchor); // "dwa"
    form.notesPad().field()->setTextCursor(cursor);
    trigger("Kopiuj1");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("dwa"));
    trigger("Wytnij1");
    EXPECT_EQ(form.notesPad().field()->text(), QStringLiteral("jeden  trzy"));

    // Replaces the "dwa" left by the cut, so the paste below must have read the current clipboard.
    QApplication::clipboard()->setText(QStringLiteral("cztery"));
    trigger("Zaznacz1");
    EXPECT_EQ(form.notesPad().field()->textCursor().selectedText(), QStringLiteral("jeden  trzy"));
    trigger("Wklej1");
    EXPECT_EQ(form.notesPad().field()->text(), QStringLiteral("cztery"));

    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Chemia"));
    EXPECT_EQ(QApplication::focusWidget(), form.entryEditor().testField());
}

TEST(NotesPad, ARightClickOnThePadOpensItsMenu) {
    NotesHarness h;
    TForm1& form = h.start();
    // A scroll area receives its context-menu events through the viewport, so the event goes
    // there, with the same point in local and in screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            form.notesPad().field()->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(form.notesPad().field()->viewport(), &event);
    // sendEvent() returns after the handler has finished, so the menu must be opened without
    // blocking for this line to be reached while it is visible.
    EXPECT_TRUE(form.notesPad().clipboardMenu()->isVisible());
    form.notesPad().clipboardMenu()->close();
}
