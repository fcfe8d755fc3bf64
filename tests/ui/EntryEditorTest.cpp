#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "diary/DiaryEntry.h"
#include "forms/main/EntryEditor.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

QByteArray recordOf(const QByteArray& file, int slot) {
    return file.mid((slot - 1) * 666, 666);
}

// Twenty letters, the most a field holds, far wider than any of the entry's boxes.
const QString WideText(20, QLatin1Char('W'));

// A text wider than its box shows its beginning: the caret stands before its first character.
void expectShowsItsBeginning(const QLineEdit* edit, const QString& text) {
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_EQ(edit->text(), text);
    EXPECT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->contentsRect().width())
        << "the text is wider than the box";
    EXPECT_EQ(edit->cursorPosition(), 0);
}

} // namespace

TEST(EntryEditor, ADayChangeStoresTheOldDayAndShowsTheNewOne) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Matematyka"));
    QTest::keyClicks(form.findChild<FlatEdit*>(QStringLiteral("Edit3")), QStringLiteral("Fizyka"));
    QTest::keyClicks(form.findChild<FlatEdit*>(QStringLiteral("Edit11")), QStringLiteral("5 4+"));

    h.clickDay(QDate(2004, 3, 8));
    const QByteArray first = readFileBytes(h.diaryPath());
    ASSERT_EQ(first.size(), 666);
    EXPECT_EQ(first.mid(0, 11), QByteArray("\x0a"
                                           "2004-03-05"));
    EXPECT_EQ(first.mid(11, 11), QByteArray("\x0a"
                                            "Matematyka"));
    EXPECT_EQ(first.mid(116, 7), QByteArray("\x06"
                                            "Fizyka"));
    EXPECT_EQ(first.mid(284, 5), QByteArray("\x04"
                                            "5 4+"));
    EXPECT_EQ(form.entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-08"));
    EXPECT_EQ(form.entryEditor().dateCaption()->text(), QStringLiteral("8 marzec 2004"));
    EXPECT_EQ(form.entryEditor().weekdayCaption()->text(), QStringLiteral("Poniedziałek"));
    EXPECT_EQ(h.fieldTexts().join(QString()), QString());

    h.clickDay(QDate(2004, 2, 29)); // the day of 8 March is stored empty, after the 5th
    const QByteArray second = readFileBytes(h.diaryPath());
    ASSERT_EQ(second.size(), 2 * 666);
    EXPECT_EQ(recordOf(second, 1), first);
    EXPECT_EQ(recordOf(second, 2), diaryRecord(QStringLiteral("2004-03-08")));

    h.clickDay(QDate(2004, 3, 5));
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Matematyka"));
    EXPECT_EQ(form.findChild<FlatEdit*>(QStringLiteral("Edit3"))->text(), QStringLiteral("Fizyka"));
    EXPECT_EQ(form.findChild<FlatEdit*>(QStringLiteral("Edit11"))->text(), QStringLiteral("5 4+"));
    EXPECT_EQ(readFileBytes(h.diaryPath()).size(), 3 * 666);
}

TEST(EntryEditor, ClickingTheShownDayTwiceKeepsOneRecord) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.entryEditor().quizFields()[0], QStringLiteral("Angielski"));
    h.clickDay(QDate(2004, 3, 5));
    h.clickDay(QDate(2004, 3, 5));
    EXPECT_EQ(readFileBytes(h.diaryPath()), [] {
        QByteArray record = diaryRecord(QStringLiteral("2004-03-05"));
        record.replace(32, 10,
                       QByteArray("\x09"
                                  "Angielski"));
        return record;
    }());
    EXPECT_EQ(form.entryEditor().quizFields()[0]->text(), QStringLiteral("Angielski"));
}

TEST(EntryEditor, ChoosingADayWithTheKeyboardIsADayChangeToo) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Plastyka"));
    auto* view = form.calendar().widget()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(form.entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-06"));
    EXPECT_EQ(form.entryEditor().weekdayCaption()->text(), QStringLiteral("Sobota"));
    EXPECT_EQ(readFileBytes(h.diaryPath()),
              diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Plastyka")));
    // a mouse click on the day the keyboard chose still counts as a choice
    h.clickDay(QDate(2004, 3, 6));
    EXPECT_EQ(readFileBytes(h.diaryPath()).size(), 2 * 666);
}

TEST(EntryEditor, HolidaysAndOtherNewDaysStartWithEmptyFields) {
    const struct {
        QDate date;
        bool planConsulted;
    } cases[] = {
        {{2004, 7, 1}, false},   {{2004, 8, 31}, false},  {{2005, 1, 1}, false},
        {{2004, 12, 24}, false}, {{2004, 12, 31}, false}, {{2004, 3, 9}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        MainWindowHarness h; // without a plan file, so that reading it shows its message
        h.start();
        const qsizetype messagesAtStart = h.platform.messages.size();
        h.fillEveryField(QStringLiteral("x"));
        h.clickDay(c.date);
        EXPECT_EQ(h.fieldTexts(), QStringList(20, QString()));
        EXPECT_EQ(h.platform.messages.size(), messagesAtStart + (c.planConsulted ? 1 : 0));
    }
}

TEST(EntryEditor, ANoteKeepsItsLineBreaksAcrossRuns) {
    MainWindowHarness h;
    TForm1& form = h.start();
    form.entryEditor().noteField()->setFocus();
    QTest::keyClicks(form.entryEditor().noteField(), QStringLiteral("Zadanie 5"));
    QTest::keyClick(form.entryEditor().noteField(), Qt::Key_Return);
    QTest::keyClicks(form.entryEditor().noteField(), QStringLiteral("str. 12"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(readFileBytes(h.diaryPath()).mid(410, 19), QByteArray("\x12"
                                                                    "Zadanie 5\r\nstr. 12"));

    h.restart();
    EXPECT_EQ(h.form->entryEditor().noteField()->toPlainText(), QStringLiteral("Zadanie 5\nstr. 12"));
    EXPECT_EQ(h.form->entryEditor().noteField()->windowsText(), QStringLiteral("Zadanie 5\r\nstr. 12"));
}

TEST(EntryEditor, PolishTextIsStoredInWindows1250) {
    MainWindowHarness h;
    TForm1& form = h.start();
    form.findChild<FlatEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Język polski"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(readFileBytes(h.diaryPath()).mid(74, 13), QByteArray("\x0c"
                                                                   "J\xeazyk polski"));
    h.restart();
    EXPECT_EQ(h.form->findChild<FlatEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("Język polski"));
}

TEST(EntryEditor, AFailedSaveOnADayChangeLeavesTheFieldsWithTheirDay) {
    MainWindowHarness h;
    TForm1& form = h.start();
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Religia"));
    ASSERT_TRUE(QDir(h.folder.path()).mkdir(QStringLiteral("dane.ekd")));
    h.clickDay(QDate(2004, 3, 10));
    EXPECT_EQ(h.platform.errors.size(), 1);
    EXPECT_EQ(form.calendar().widget()->selectedDate(), QDate(2004, 3, 10));
    EXPECT_EQ(form.entryEditor().keyLabel()->text(), QStringLiteral("Data: 2004-03-05"));
    EXPECT_EQ(form.entryEditor().dateCaption()->text(), QStringLiteral("5 marzec 2004"));
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Religia"));

    ASSERT_TRUE(QDir(h.folder.path()).rmdir(QStringLiteral("dane.ekd")));
    ASSERT_TRUE(form.close()); // stores the fields under their own day
    EXPECT_EQ(readFileBytes(h.diaryPath()),
              diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Religia")));
}

namespace {

// The short date formats the day's key is written in: the desktop's default and a dotted one.
struct KeyFormat {
    const char* format;
    char separator;
};
const KeyFormat KeyFormats[] = {{"yyyy-MM-dd", '-'}, {"dd.MM.yyyy", '.'}};

void useKeyFormat(MainWindowHarness& h, const KeyFormat& format) {
    h.platform.regional.shortDateFormat = QString::fromLatin1(format.format);
    h.platform.regional.dateSeparator = QLatin1Char(format.separator);
}

// The day whose key the hidden label holds, when that key reads back as a day.
QDate shownDay(const MainWindowHarness& h) {
    return h.platform.regional.strToDate(h.form->entryEditor().keyLabel()->text().mid(6));
}

} // namespace

TEST(EntryEditor, TheCalendarOffersOnlyTheDaysWhoseKeyFitsTheRecord) {
    const QDate earliest(1900, 1, 1);
    const QDate latest(9999, 12, 31);
    const struct {
        QDate asked;
        QDate shown;
    } days[] = {
        {{1899, 12, 31}, earliest}, {{1, 1, 1}, earliest},        {{-100, 6, 15}, earliest},
        {{10000, 1, 1}, latest},    {{99999, 7, 4}, latest},      {earliest, earliest},
        {latest, latest},           {{2004, 3, 9}, {2004, 3, 9}},
    };
    for (const KeyFormat& format : KeyFormats) {
        SCOPED_TRACE(format.format);
        MainWindowHarness h;
        useKeyFormat(h, format);
        TForm1& form = h.start();
        QCalendarWidget* calendar = form.calendar().widget();
        EXPECT_EQ(calendar->minimumDate(), earliest);
        EXPECT_EQ(calendar->maximumDate(), latest);
        for (const auto& day : days) {
            SCOPED_TRACE(day.asked.toString(Qt::ISODate).toStdString());
            calendar->setSelectedDate(QDate(2004, 3, 5));
            calendar->setSelectedDate(day.asked); // as a user's choice
            EXPECT_GE(calendar->selectedDate(), earliest);
            EXPECT_LE(calendar->selectedDate(), latest);
            EXPECT_EQ(shownDay(h), calendar->selectedDate());

            form.ShowDayInCalendar(day.asked); // as the statistics ask for a day
            EXPECT_EQ(calendar->selectedDate(), day.shown);
            EXPECT_EQ(shownDay(h), day.shown);
            EXPECT_LE(form.entryEditor().keyLabel()->text().size(), 6 + 10);
        }
    }
}

TEST(EntryEditor, TheCalendarsNavigationStopsAtTheFirstAndLastDay) {
    const QDate earliest(1900, 1, 1);
    const QDate latest(9999, 12, 31);
    const struct {
        QDate from;
        Qt::Key key;
        const char* name;
    } steps[] = {
        {earliest, Qt::Key_Left, "left"},      {earliest, Qt::Key_Up, "up"},
        {earliest, Qt::Key_PageUp, "page up"}, {latest, Qt::Key_Right, "right"},
        {latest, Qt::Key_Down, "down"},        {latest, Qt::Key_PageDown, "page down"},
    };
    MainWindowHarness h;
    TForm1& form = h.start();
    QCalendarWidget* calendar = form.calendar().widget();
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        h.clickDay(step.from);
        view->setFocus();
        QTest::keyClick(view, step.key);
        EXPECT_EQ(calendar->selectedDate(), step.from);
        EXPECT_EQ(shownDay(h), step.from);
    }
    // The month arrows do not leave the months of those days either.
    const struct {
        QDate from;
        const char* arrow;
    } arrows[] = {{earliest, "qt_calendar_prevmonth"}, {latest, "qt_calendar_nextmonth"}};
    for (const auto& arrow : arrows) {
        SCOPED_TRACE(arrow.arrow);
        h.clickDay(arrow.from);
        auto* button = calendar->findChild<QToolButton*>(QLatin1String(arrow.arrow));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(calendar->yearShown(), arrow.from.year());
        EXPECT_EQ(calendar->monthShown(), arrow.from.month());
        EXPECT_EQ(calendar->selectedDate(), arrow.from);
    }
}

TEST(EntryEditor, ATodayOutsideTheCalendarStartsOnItsNearestDay) {
    const struct {
        QDate today;
        QDate shown;
        const char* caption;
    } cases[] = {
        {{1, 1, 1}, {1900, 1, 1}, "1 styczeń 1900"},
        {{-100, 3, 5}, {1900, 1, 1}, "1 styczeń 1900"},
        {{1899, 12, 31}, {1900, 1, 1}, "1 styczeń 1900"},
        {{10000, 1, 1}, {9999, 12, 31}, "31 grudzień 9999"},
    };
    for (const KeyFormat& format : KeyFormats) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(format.format) + " " + c.today.toString(Qt::ISODate).toStdString());
            MainWindowHarness h;
            useKeyFormat(h, format);
            h.platform.todayDate = c.today;
            TForm1& form = h.start();
            EXPECT_EQ(form.calendar().widget()->selectedDate(), c.shown);
            EXPECT_EQ(shownDay(h), c.shown);
            EXPECT_EQ(form.entryEditor().dateCaption()->text(), QString::fromUtf8(c.caption));
            QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Historia"));
            ASSERT_TRUE(form.close());
            TDiaryEntry stored;
            const QByteArray file = readFileBytes(h.diaryPath());
            ASSERT_EQ(file.size(), TDiaryEntry::Size);
            std::copy_n(file.constData(), TDiaryEntry::Size, stored.bytes.data());
            EXPECT_EQ(h.platform.regional.strToDate(stored.text(DiaryField::EntryDate)), c.shown);
        }
    }
}

TEST(EntryEditor, TheEarliestDayVisitedTwiceKeepsOneRecordWhoseKeyReadsBack) {
    for (const KeyFormat& format : KeyFormats) {
        SCOPED_TRACE(format.format);
        MainWindowHarness h;
        useKeyFormat(h, format);
        h.prepareQuietStart();
        TForm1& form = h.start();
        const QDate earliest = form.calendar().widget()->minimumDate();
        EXPECT_EQ(earliest, QDate(1900, 1, 1));
        h.clickDay(earliest); // stores today's empty day
        QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Historia"));
        h.clickDay(QDate(2004, 3, 9));
        h.clickDay(earliest);
        EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Historia"));
        form.entryEditor().quizFields()[0]->setText(QStringLiteral("Łacina"));
        h.clickDay(earliest); // the same day again
        ASSERT_TRUE(form.close());

        const QByteArray file = readFileBytes(h.diaryPath());
        ASSERT_EQ(file.size(), 3 * TDiaryEntry::Size);
        QList<QDate> keys;
        for (int slot = 0; slot < 3; ++slot) {
            TDiaryEntry entry;
            std::copy_n(file.constData() + slot * TDiaryEntry::Size, TDiaryEntry::Size, entry.bytes.data());
            keys << h.platform.regional.strToDate(entry.text(DiaryField::EntryDate));
            if (keys.last() == earliest) {
                EXPECT_EQ(entry.text(DiaryField::TestSubject), QStringLiteral("Historia"));
                EXPECT_EQ(entry.text(DiaryField::QuizSubject1), QStringLiteral("Łacina"));
            }
        }
        EXPECT_EQ(keys, (QList<QDate>{{2004, 3, 5}, earliest, {2004, 3, 9}}));

        h.restart();
        h.clickDay(earliest);
        EXPECT_EQ(h.form->entryEditor().testField()->text(), QStringLiteral("Historia"));
        EXPECT_EQ(h.form->entryEditor().quizFields()[0]->text(), QStringLiteral("Łacina"));
    }
}

TEST(EntryEditor, AShownDaysWideTextsShowTheirBeginning) {
    const char* fields[] = {"Combobox1", "Combobox2", "Combobox3", "Edit1",
                            "Edit8",     "edit9",     "Edit10",    "Edit16"};
    MainWindowHarness h;
    TForm1& form = h.start();
    for (const char* name : fields) {
        auto* edit = form.findChild<FlatEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        QTest::keyClicks(edit, WideText); // the caret ends after the last letter typed
        ASSERT_EQ(edit->cursorPosition(), WideText.size()) << name;
    }
    h.clickDay(QDate(2004, 3, 6));
    h.clickDay(QDate(2004, 3, 5)); // shown again from the table
    for (const char* name : fields)
        expectShowsItsBeginning(form.findChild<FlatEdit*>(QString::fromLatin1(name)), WideText);
}

TEST(EntryEditor, SubjectsLoadedFromThePlanShowTheirBeginning) {
    QList<std::pair<int, QString>> monday;
    for (int lesson = 1; lesson <= TLessonPlan::LessonsPerDay; ++lesson)
        monday.append({TLessonPlan::slotOf(0, lesson), WideText});
    MainWindowHarness h;
    h.prepareQuietStart();
    writeFileBytes(h.planPath(), planRecord(monday));
    TForm1& form = h.start();
    h.clickDay(QDate(2004, 3, 8)); // a new Monday takes its lessons
    for (FlatEdit* edit : form.entryEditor().subjectFields())
        expectShowsItsBeginning(edit, WideText);

    for (FlatEdit* edit : form.entryEditor().subjectFields())
        edit->end(false);
    form.LadujClick(); // "Ładuj przedmioty" on the stored day
    for (FlatEdit* edit : form.entryEditor().subjectFields())
        expectShowsItsBeginning(edit, WideText);
}

namespace {

// The entry editor alone, on a window of its own: no diary, no file.
struct EditorAlone {
    QTemporaryDir folder;
    FakePlatform platform{folder.path()};
    QWidget window;
    EntryEditor* editor = new EntryEditor(platform, &window, new QWidget(&window), new QWidget(&window));
};

// A record with a different text in every field, Polish letters in each, a line break in the note.
TDiaryEntry polishEntry() {
    TDiaryEntry entry;
    entry.setText(DiaryField::EntryDate, QStringLiteral("2004-03-05"));
    entry.setText(DiaryField::TestSubject, QStringLiteral("Język polski"));
    entry.setText(DiaryField::QuizSubject1, QStringLiteral("Źródła historyczne"));
    entry.setText(DiaryField::QuizSubject2, QStringLiteral("Łacina"));
    for (int row = 1; row <= EntryEditor::LessonRows; ++row) {
        entry.setText(subjectField(row), QStringLiteral("Przedmiot ż%1").arg(row));
        entry.setText(markField(row), QStringLiteral("%1+ ś").arg(row));
    }
    entry.setText(DiaryField::OtherNote, QStringLiteral("Zadanie: źdźbło\r\nstr. 12"));
    return entry;
}

} // namespace

TEST(EntryEditorAlone, AShownEntryComesBackFieldForFieldUnderTheKeyAsked) {
    EditorAlone e;
    const TDiaryEntry stored = polishEntry();
    e.editor->showEntry(stored);
    EXPECT_EQ(e.editor->shownKey(), QStringLiteral("2004-03-05"));
    EXPECT_EQ(e.editor->dateCaption()->text(), QStringLiteral("5 marzec 2004"));
    EXPECT_EQ(e.editor->weekdayCaption()->text(), QStringLiteral("Piątek"));
    EXPECT_EQ(e.editor->noteField()->toPlainText(), QStringLiteral("Zadanie: źdźbło\nstr. 12"));
    EXPECT_FALSE(e.editor->fieldsEmpty());

    const TDiaryEntry onScreen = e.editor->entryOnScreen(e.editor->shownKey());
    for (int field = int(DiaryField::EntryDate); field <= int(DiaryField::OtherNote); ++field)
        EXPECT_EQ(onScreen.text(DiaryField(field)), stored.text(DiaryField(field))) << "field " << field;
    EXPECT_TRUE(onScreen.bytes == stored.bytes);

    const TDiaryEntry underAnotherKey = e.editor->entryOnScreen(QStringLiteral("2004-03-06"));
    EXPECT_EQ(underAnotherKey.text(DiaryField::EntryDate), QStringLiteral("2004-03-06"));
    EXPECT_EQ(underAnotherKey.text(DiaryField::OtherNote), stored.text(DiaryField::OtherNote));
    EXPECT_EQ(e.editor->shownKey(), QStringLiteral("2004-03-05")) << "asking shows nothing";
}

// A damaged record's date that is no day leaves the captions empty, never those of the day before.
TEST(EntryEditorAlone, AKeyThatIsNoDayShowsNoDateInWords) {
    for (const char* key : {"2004-13-45", "", "jutro"}) {
        SCOPED_TRACE(key);
        EditorAlone e;
        e.editor->showEntry(polishEntry());
        TDiaryEntry damaged = polishEntry();
        damaged.setText(DiaryField::EntryDate, QString::fromLatin1(key));
        e.editor->showEntry(damaged);
        EXPECT_EQ(e.editor->shownKey(), QString::fromLatin1(key));
        EXPECT_EQ(e.editor->dateCaption()->text(), QString());
        EXPECT_EQ(e.editor->weekdayCaption()->text(), QString());
        EXPECT_EQ(e.editor->testField()->text(), QStringLiteral("Język polski"));
    }
}

// Whatever one field holds, a lone space or a lone line break, the fields are not empty: a full
// diary must give that day a slot.
TEST(EntryEditorAlone, OneFieldHoldingAnythingMakesTheFieldsNotEmpty) {
    EditorAlone e;
    EXPECT_TRUE(e.editor->fieldsEmpty());
    QList<FlatEdit*> fields{e.editor->testField(), e.editor->quizFields()[0], e.editor->quizFields()[1]};
    for (FlatEdit* edit : e.editor->subjectFields())
        fields << edit;
    for (FlatEdit* edit : e.editor->markFields())
        fields << edit;
    ASSERT_EQ(fields.size(), 19);
    for (FlatEdit* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText(QStringLiteral(" "));
        EXPECT_FALSE(e.editor->fieldsEmpty());
        e.editor->clearFields();
        EXPECT_TRUE(e.editor->fieldsEmpty());
    }
    e.editor->noteField()->setPlainText(QStringLiteral("\n"));
    EXPECT_FALSE(e.editor->fieldsEmpty());
    e.editor->clearFields();
    EXPECT_TRUE(e.editor->fieldsEmpty());
}
