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

TEST(FlatMemo, StoredTextUsesCrLfEitherWay) {
    FlatMemo memo(QStringLiteral("editor"), nullptr);
    memo.setWindowsText(QStringLiteral("one\r\ntwo\rthree"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(memo.windowsText(), QStringLiteral("one\r\ntwo\r\nthree"));
}
