/*
 * Pins the diary record's byte layout by loading a prepared 666-byte record, filling each bound
 * control and closing the form, which saves. The saved bytes are then compared field by field.
 */
#include <gtest/gtest.h>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// A field takes its length byte plus its width, so one at 11 with 20 characters is followed by the
// next at 32.
struct Binding {
    const char* control;
    int offset; // of the field's length byte in the 666-byte record
    int width;  // characters
};

// Where each entry field is stored, as every diary file of the program lays it out.
const Binding Bindings[] = {
    {"Combobox1", 11, 20}, {"Combobox2", 32, 20}, {"Combobox3", 53, 20}, {"Edit1", 74, 20},
    {"Edit2", 95, 20},     {"Edit3", 116, 20},    {"Edit4", 137, 20},    {"Edit5", 158, 20},
    {"Edit6", 179, 20},    {"Edit7", 200, 20},    {"Edit8", 221, 20},    {"edit9", 242, 20},
    {"Edit10", 263, 20},   {"Edit11", 284, 20},   {"Edit12", 305, 20},   {"Edit13", 326, 20},
    {"Edit14", 347, 20},   {"Edit15", 368, 20},   {"Edit16", 389, 20},   {"RichEdit1", 410, 255},
};

// Index 0 gives "a", 1 gives "bb" and 15 starts again with a single "p". With at most 15
// characters each text leaves filler behind it even in a 20-character field.
QString distinctText(int index) {
    return QString(index % 15 + 1, QLatin1Char(static_cast<char>('a' + index)));
}

} // namespace

TEST(RecordLayout, EachFieldIsSavedAtItsPlaceAndTheBytesBehindItsLengthStay) {
    MainWindowHarness h;
    QByteArray stored(666, '\x5A'); // what longer texts of an earlier save left behind each field
    // The literal is split because "\x0a" would otherwise swallow the digits of the year as hex.
    // The byte is the date's length, 10.
    stored.replace(0, 11,
                   QByteArray("\x0a"
                              "2004-03-05"));
    // Zero lengths make the fields load as empty while the filler stays behind them.
    for (const Binding& b : Bindings)
        stored[b.offset] = 0;
    writeFileBytes(h.diaryPath(), stored);
    TForm1& form = h.start();

    int index = 0;
    int covered = 11;
    for (const Binding& b : Bindings) {
        QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(b.control));
        ASSERT_NE(control, nullptr) << b.control;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(distinctText(index++));
        else
            static_cast<FlatMemo*>(control)->setPlainText(distinctText(index++));
        covered += b.width + 1;
    }
    // 11 + 19 * 21 + 256 = 666: the table accounts for the whole record.
    EXPECT_EQ(covered, 666);
    ASSERT_TRUE(form.close());

    const QByteArray saved = readFileBytes(h.diaryPath());
    ASSERT_EQ(saved.size(), 666);
    EXPECT_EQ(saved.left(11), stored.left(11));
    index = 0;
    for (const Binding& b : Bindings) {
        SCOPED_TRACE(b.control);
        const QByteArray text = distinctText(index++).toLatin1();
        EXPECT_EQ(saved[b.offset], static_cast<char>(text.size()));
        EXPECT_EQ(saved.mid(b.offset + 1, text.size()), text);
        // Only the length and the text may be rewritten; the rest of the field keeps its old
        // bytes.
        EXPECT_EQ(saved.mid(b.offset + 1 + text.size(), b.width - text.size()),
                  QByteArray(b.width - text.size(), '\x5A'));
    }
}
