// A field of the entry that holds its 20 characters shows it is full, and a character typed or pasted
// past them beeps through the platform instead of vanishing unnoticed; what the field keeps, and so
// what is stored, stays its first 20 characters.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatStyle.h"
#include "ui/MainWindowHarness.h"

namespace {

const QColor SkyBlue(0xA6, 0xCA, 0xF0);

// One key press for each character, as a keyboard sends them (QTest::keyClicks passes Latin-1 only).
void typeKeys(QWidget* target, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The colour of the border's four corners and the middle of each side, as drawn on screen.
QList<QColor> borderColours(FlatEdit& edit) {
    const QImage drawn = edit.grab().toImage();
    const int right = drawn.width() - 1;
    const int bottom = drawn.height() - 1;
    QList<QColor> colours;
    for (const QPoint at : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                            QPoint(right / 2, 0), QPoint(right / 2, bottom), QPoint(0, bottom / 2)})
        colours << drawn.pixelColor(at);
    return colours;
}

} // namespace

TEST(FullField, TypingPastTheTwentyCharactersBeepsForEachAndTheFieldShowsItIsFull) {
    const struct {
        const char* name;
        const char* typedText; // typed into an empty field, one key a character
        const char* kept;
        int beeps;
    } cases[] = {
        {"Combobox1", "Historia - średniowiecze", "Historia - średniowi", 4},
        {"Combobox3", "Język polski", "Język polski", 0},
        {"Edit1", "Wychowanie fizyczne", "Wychowanie fizyczne", 0},   // 19: one place left
        {"Edit8", "Zajęcia artystyczne!", "Zajęcia artystyczne!", 0}, // 20 exactly
        {"Edit16", "5 4+ 3 6- 2 5 4 3 2 1 6", "5 4+ 3 6- 2 5 4 3 2 ", 3},
    };
    MainWindowHarness h;
    h.prepareQuietStart();
    TForm1& form = h.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* field = form.findChild<FlatEdit*>(QString::fromLatin1(c.name));
        ASSERT_NE(field, nullptr);
        const QString kept = QString::fromUtf8(c.kept);
        ASSERT_FALSE(field->isFull());
        const int beepsBefore = h.platform.beeps;
        typeKeys(field, QString::fromUtf8(c.typedText));
        EXPECT_EQ(field->text(), kept);
        EXPECT_EQ(h.platform.beeps - beepsBefore, c.beeps);
        const bool full = kept.size() == 20;
        EXPECT_EQ(field->isFull(), full);
        const QColor frame = full ? QColor(0xF0, 0x8C, 0x00) : SkyBlue;
        EXPECT_EQ(field->frameColor(), frame);
        for (const QColor& drawn : borderColours(*field))
            EXPECT_EQ(drawn, frame) << drawn.name().toStdString();
        if (!full)
            continue;
        // Moving the caret and deleting (Backspace sends a control character) make no beep; then one
        // character fits again.
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(h.platform.beeps - beepsBefore, c.beeps);
        EXPECT_FALSE(field->isFull());
        for (const QColor& drawn : borderColours(*field))
            EXPECT_EQ(drawn, SkyBlue) << "the border stayed as when full";
        typeKeys(field, QStringLiteral("xy"));
        EXPECT_TRUE(field->isFull());
        EXPECT_EQ(h.platform.beeps - beepsBefore, c.beeps + 1);
    }

    // Stored and read back after a restart as the full field showed it, nothing of what did not fit.
    const QString shown = form.entryEditor().testField()->text();
    ASSERT_EQ(shown, QStringLiteral("Historia - średnioxi"));
    ASSERT_TRUE(form.close());
    h.restart();
    EXPECT_EQ(h.form->entryEditor().testField()->text(), shown);
    EXPECT_TRUE(h.form->entryEditor().testField()->isFull());
}

// A paste that does not fit beeps once; one that replaces a selection and fits does not. A text that
// fills the selection's place exactly fits as well.
TEST(FullField, APasteThatDoesNotFitBeepsOnce) {
    const struct {
        const char* before;
        int selectFrom;
        int selectLength;
        const char* pasted;
        const char* after;
        int beeps;
    } cases[] = {
        {"Historia", 8, 0, " - średniowiecze", "Historia - średniowi", 1},
        {"Historia", 8, 0, " - nowożytność", "Historia - nowożytno", 1},
        {"Historia - średniowi", 0, 8, "Fizyka", "Fizyka - średniowi", 0},
        {"Historia - średniowi", 0, 8, "Geografi", "Geografi - średniowi", 0},
        {"Historia - średniowi", 0, 8, "Geografia", "Geografi - średniowi", 1},
    };
    MainWindowHarness h;
    TForm1& form = h.start();
    FlatEdit* field = form.entryEditor().quizFields()[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        field->setText(QString::fromUtf8(c.before));
        field->setSelection(c.selectFrom, c.selectLength);
        if (c.selectLength == 0)
            field->setCursorPosition(c.selectFrom);
        const int beepsBefore = h.platform.beeps;
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(h.platform.beeps - beepsBefore, c.beeps);
    }
}

// Below its maximum a field is drawn exactly as a field without one: the full look is the only new
// one. An edit with an input mask keeps its places and is never full.
TEST(FullField, AFieldBelowItsMaximumLooksAsEverAndAMaskedOneIsNeverFull) {
    for (const char* text : {"", "Fizyka", "Wychowanie fizyczne"}) {
        SCOPED_TRACE(text);
        FlatEdit limited(QStringLiteral("Edit1"), nullptr);
        FlatEdit unlimited(QStringLiteral("Edit2"), nullptr);
        limited.setMaxLength(20);
        for (FlatEdit* edit : {&limited, &unlimited}) {
            edit->resize(121, 19);
            edit->setText(QString::fromUtf8(text));
        }
        EXPECT_EQ(limited.grab().toImage(), unlimited.grab().toImage());
    }
    FlatEdit masked(QStringLiteral("poczatek_roku"), nullptr);
    masked.setInputMask(QStringLiteral("00-00;_"));
    masked.setMaxLength(5);
    masked.setText(QStringLiteral("01-09"));
    EXPECT_FALSE(masked.isFull());
    EXPECT_EQ(masked.frameColor(), SkyBlue);
}
