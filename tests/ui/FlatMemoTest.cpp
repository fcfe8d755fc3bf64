#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "controls/FlatMemo.h"

TEST(FlatMemo, LineBreaksCountTwiceTowardsTheMaximumLength) {
    FlatMemo memo(QStringLiteral("RichEdit1"), nullptr);
    memo.setMaxLength(10);
    memo.show();
    QTest::keyClicks(&memo, QStringLiteral("abcdefg"));
    QTest::keyClick(&memo, Qt::Key_Return);         // 7 + 2 = 9
    QTest::keyClicks(&memo, QStringLiteral("hij")); // only "h" fits
    EXPECT_EQ(memo.windowsText(), QStringLiteral("abcdefg\r\nh"));
    QTest::keyClick(&memo, Qt::Key_Return); // no room for another line
    EXPECT_EQ(memo.storedLength(), 10);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("abcdefg\nh"));
}

TEST(FlatMemo, APasteKeepsOnlyWhatFitsAndTheTextAfterTheCursor) {
    FlatMemo memo(QStringLiteral("RichEdit1"), nullptr);
    memo.setMaxLength(8);
    memo.setPlainText(QStringLiteral("ab"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(1);
    memo.setTextCursor(cursor);
    memo.insertPlainText(QStringLiteral("123456789"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("a123456b"));
}

TEST(FlatMemo, LinesAreShownAsLinesAndStoredWithCrLf) {
    FlatMemo memo(QStringLiteral("editor"), nullptr);
    memo.setWindowsText(QStringLiteral("one\r\ntwo\rthree"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("one\ntwo\nthree"));
    memo.setPlainText(QStringLiteral("four\nfive"));
    EXPECT_EQ(memo.windowsText(), QStringLiteral("four\r\nfive"));
}

TEST(FlatMemo, AnUntouchedTextComesBackByteForByte) {
    FlatMemo memo(QStringLiteral("RichEdit1"), nullptr);
    memo.setMaxLength(255);
    const QString stored = QStringLiteral("a\u00a0b\nc\rd\r\nefgh"); // as another program left it
    memo.setWindowsText(stored);
    EXPECT_EQ(memo.windowsText(), stored);
    EXPECT_EQ(memo.text(), QStringLiteral("a\u00a0b\nc\nd\nefgh"));

    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.windowsText(), QStringLiteral("a\u00a0b\r\nc\r\nd\r\nefg")); // edited: plain CR LF
}

TEST(FlatMemo, ACharacterOutsideTheCodePageCountsOnce) {
    FlatMemo memo(QStringLiteral("RichEdit1"), nullptr);
    memo.setMaxLength(3);
    memo.insertPlainText(QStringLiteral("ab"));
    memo.insertPlainText(QStringLiteral("\U0001F600\U0001F600")); // stored as "??": only one fits
    EXPECT_EQ(memo.text(), QStringLiteral("ab\U0001F600"));
    EXPECT_EQ(memo.storedLength(), 3);
}

// Only a text nobody edited keeps its lone CRs: typed again to the same lines, it is stored with CR LF,
// and undone back to what was set, it is the set text again.
TEST(FlatMemo, AnEditedTextIsStoredWithCrLfEvenWhenItShowsTheSetLines) {
    FlatMemo memo(QStringLiteral("RichEdit1"), nullptr);
    memo.setMaxLength(255);
    const QString stored = QStringLiteral("raz\rdwa");
    memo.setWindowsText(stored);
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Delete);
    QTest::keyClicks(&memo, QStringLiteral("raz"));
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, QStringLiteral("dwa"));
    EXPECT_EQ(memo.text(), QStringLiteral("raz\ndwa"));
    EXPECT_EQ(memo.windowsText(), QStringLiteral("raz\r\ndwa"));

    memo.setWindowsText(stored); // as the next day's note is shown after an edited one
    EXPECT_EQ(memo.windowsText(), stored);
    QTest::keyClicks(&memo, QStringLiteral("x"));
    EXPECT_EQ(memo.windowsText(), QStringLiteral("xraz\r\ndwa"));
    memo.undo();
    EXPECT_EQ(memo.windowsText(), stored);

    memo.clear(); // as the clearing commands do
    EXPECT_EQ(memo.windowsText(), QString());
}
