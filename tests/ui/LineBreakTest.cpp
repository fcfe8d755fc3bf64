// Every way of breaking a line in the note "Inne" and in the notes pad, typed or pasted, is stored as
// CR LF, counts two towards the note's 255 stored bytes, and shows as the same line after a restart.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "controls/FlatMemo.h"
#include "diary/DiaryEntry.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// A way of breaking a line: a key (with its modifiers) or a pasted text.
struct Break {
    const char* name;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char16_t* pasted = nullptr;
};

const Break Breaks[] = {
    {"Enter", Qt::Key_Return},
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Shift+keypad Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier},
    {"pasted LF", Qt::Key_unknown, Qt::NoModifier, u"\n"},
    {"pasted CR", Qt::Key_unknown, Qt::NoModifier, u"\r"},
    {"pasted CR LF", Qt::Key_unknown, Qt::NoModifier, u"\r\n"},
    {"pasted line separator", Qt::Key_unknown, Qt::NoModifier, u"\u2028"},
    {"pasted paragraph separator", Qt::Key_unknown, Qt::NoModifier, u"\u2029"},
};

// One key press for each character, as a keyboard sends them.
void typeKeys(QWidget* target, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void paste(QWidget* target, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// The break on its own, or (pasted) the break together with the text after it, as one paste.
void breakLine(FlatMemo* memo, const Break& way, const QString& after) {
    if (way.pasted) {
        paste(memo, QString::fromUtf16(way.pasted) + after);
        return;
    }
    QTest::keyClick(memo, way.key, way.modifiers);
    typeKeys(memo, after);
}

struct Memo {
    const char* name;
    bool keptInNotesFile; // the notes pad's, not the entry's
    FlatMemo* in(TForm1& form) const { return form.findChild<FlatMemo*>(QLatin1String(name)); }
};

const Memo Memos[] = {{"RichEdit1", false}, {"editor", true}};

// The stored bytes of the first record's note.
QByteArray storedNote(const QByteArray& diary) {
    const FieldSpan span = fieldSpan(DiaryField::OtherNote);
    if (diary.size() < TDiaryEntry::Size)
        return "(no record)";
    const int length = static_cast<unsigned char>(diary.at(span.offset));
    return diary.mid(span.offset + 1, length);
}

QByteArray storedBytes(MainWindowHarness& h, const Memo& memo) {
    return memo.keptInNotesFile ? readFileBytes(h.notesPath()) : storedNote(readFileBytes(h.diaryPath()));
}

} // namespace

TEST(LineBreak, EveryWayIsStoredAsCrLfAndShownAgainAfterARestart) {
    for (const Break& way : Breaks) {
        SCOPED_TRACE(way.name);
        MainWindowHarness h;
        h.prepareQuietStart();
        TForm1& form = h.start();
        for (const Memo& memo : Memos) {
            FlatMemo* field = memo.in(form);
            typeKeys(field, QStringLiteral("raz"));
            breakLine(field, way, QStringLiteral("dwa"));
            EXPECT_EQ(field->text(), QStringLiteral("raz\ndwa")) << memo.name;
            EXPECT_EQ(field->storedLength(), 8) << memo.name;
        }

        ASSERT_TRUE(form.close());
        for (const Memo& memo : Memos) {
            const QByteArray stored = storedBytes(h, memo);
            EXPECT_EQ(stored, QByteArray("raz\r\ndwa")) << memo.name;
            EXPECT_FALSE(stored.contains('?')) << memo.name;
        }

        h.restart();
        for (const Memo& memo : Memos)
            EXPECT_EQ(memo.in(*h.form)->text(), QStringLiteral("raz\ndwa"))
                << memo.name << " after a restart";
    }
}

// Two breaks in a row are two empty-line breaks, not one and not three, whatever way each came.
TEST(LineBreak, BreaksOfDifferentWaysFollowingEachOtherAreEachOneLine) {
    MainWindowHarness h;
    h.prepareQuietStart();
    TForm1& form = h.start();
    QByteArray expected("a");
    QString shown = QStringLiteral("a");
    for (const Break& way : Breaks)
        for (const Memo& memo : Memos)
            breakLine(memo.in(form), way, QString());
    for (size_t i = 0; i < std::size(Breaks); ++i) {
        expected += "\r\n";
        shown += QLatin1Char('\n');
    }
    for (const Memo& memo : Memos) {
        FlatMemo* field = memo.in(form);
        field->moveCursor(QTextCursor::Start);
        typeKeys(field, QStringLiteral("a"));
        EXPECT_EQ(field->text(), shown) << memo.name;
    }
    ASSERT_TRUE(form.close());
    for (const Memo& memo : Memos)
        EXPECT_EQ(storedBytes(h, memo), expected) << memo.name;
    h.restart();
    for (const Memo& memo : Memos)
        EXPECT_EQ(memo.in(*h.form)->text(), shown) << memo.name << " after a restart";
}

// The note holds 255 stored bytes: a break needs two of them, whichever way it comes.
TEST(LineBreak, ABreakInTheNoteCountsTwoStoredBytesWhicheverWayItComes) {
    const struct {
        int before;             // characters typed before the break
        const char* keptTyped;  // what stays after them when the break is a key and "dwa" is pasted
        const char* keptPasted; // when "\ndwa" comes in one paste
    } cases[] = {
        {253, "\r\n", "\r\n"}, // the break fills the note; the text after it is refused
        {254, "d", ""},        // one byte left: no room for the break
    };
    for (const Break& way : Breaks) {
        SCOPED_TRACE(way.name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.before);
            MainWindowHarness h;
            h.prepareQuietStart();
            TForm1& form = h.start();
            FlatMemo* note = form.entryEditor().noteField();
            note->setBeep([] {});
            typeKeys(note, QString(c.before, QLatin1Char('x')));
            breakLine(note, way, way.pasted ? QStringLiteral("dwa") : QString());
            if (!way.pasted)
                paste(note, QStringLiteral("dwa"));
            const QByteArray expected = QByteArray(c.before, 'x') + (way.pasted ? c.keptPasted : c.keptTyped);
            EXPECT_EQ(note->storedLength(), expected.size());
            const QString shown = note->text();

            ASSERT_TRUE(form.close());
            EXPECT_EQ(storedNote(readFileBytes(h.diaryPath())), expected);
            h.restart();
            EXPECT_EQ(h.form->entryEditor().noteField()->text(), shown);
            EXPECT_EQ(h.form->entryEditor().noteField()->storedLength(), expected.size());
        }
    }
}

// A note another program stored with lone CRs is kept byte for byte while nobody touches it; a note
// typed again, even to the same lines, is the pupil's own and is stored with CR LF.
TEST(LineBreak, ANoteRetypedToTheLinesItWasLoadedWithIsStoredWithCrLf) {
    for (const Break& way : Breaks) {
        SCOPED_TRACE(way.name);
        MainWindowHarness h;
        h.prepareQuietStart();
        QByteArray record = diaryRecord(QStringLiteral("2004-03-05"));
        const QByteArray loneCr("raz\rdwa");
        record[fieldSpan(DiaryField::OtherNote).offset] = static_cast<char>(loneCr.size());
        record.replace(fieldSpan(DiaryField::OtherNote).offset + 1, loneCr.size(), loneCr);
        writeFileBytes(h.diaryPath(), record);
        writeFileBytes(h.notesPath(), loneCr);
        TForm1& form = h.start();
        ASSERT_EQ(form.entryEditor().noteField()->text(), QStringLiteral("raz\ndwa"));
        for (const Memo& memo : Memos) {
            FlatMemo* field = memo.in(form);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            typeKeys(field, QStringLiteral("raz"));
            breakLine(field, way, QStringLiteral("dwa"));
            EXPECT_EQ(field->text(), QStringLiteral("raz\ndwa")) << memo.name;
        }
        ASSERT_TRUE(form.close());
        for (const Memo& memo : Memos)
            EXPECT_EQ(storedBytes(h, memo), QByteArray("raz\r\ndwa")) << memo.name;
    }
}
