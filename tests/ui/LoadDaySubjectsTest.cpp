/*
 * Checks which lessons of the plan file fill the eight subject fields when a day is clicked in the
 * calendar or LadujClick() is called. The plan used here gives each lesson a text naming its own
 * place, so a wrong column or row can be read straight from a failed comparison. Each test
 * prepares the harness, then writes or removes files, and only then starts the form, which already
 * looks for the plan at start-up. Where the plan is missing, the number of messages tells whether
 * it was consulted.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "school/calendar/SchoolSettings.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// A plan whose every lesson names its day and number: "D0L1" is Monday's first lesson.
QByteArray labelledPlan() {
    // Days count from 0 and lessons from 1, so the 40 texts run from "D0L1" to "D4L8". The plan
    // has no column for Saturday or Sunday.
    QList<std::pair<int, QString>> subjects;
    for (int day = 0; day < 5; ++day)
        for (int lesson = 1; lesson <= 8; ++lesson)
            subjects.append(
                {TLessonPlan::slotOf(day, lesson), QStringLiteral("D%1L%2").arg(day).arg(lesson)});
    return planRecord(subjects);
}

// A negative day gives eight empty texts, not an empty list, so the result always compares with
// the eight fields of subjectTexts().
QStringList lessonsOf(int day) {
    QStringList lessons;
    for (int lesson = 1; lesson <= 8; ++lesson)
        lessons << (day < 0 ? QString() : QStringLiteral("D%1L%2").arg(day).arg(lesson));
    return lessons;
}

QStringList subjectTexts(const TForm1& form) {
    QStringList texts;
    for (FlatEdit* edit : form.entryEditor().subjectFields())
        texts << edit->text();
    return texts;
}

// Both files must be in place before start(). Without an argument the diary is written as an empty
// file, so no day has a stored entry yet.
struct PlannedHarness : MainWindowHarness {
    explicit PlannedHarness(const QByteArray& diary = QByteArray()) {
        prepareQuietStart();
        writeFileBytes(diaryPath(), diary);
        writeFileBytes(planPath(), labelledPlan());
        start();
    }
};

} // namespace

TEST(LoadDaySubjects, ANewSchoolDayTakesItsWeekdaysLessonsAndNothingElse) {
    // Besides one full week, the dates sit on both sides of each limit: 30 June loads Wednesday's
    // column and 1 July nothing, 31 August nothing and 1 September Wednesday's, 23 December
    // Thursday's and 24 December nothing, 1 January nothing and 2 January Friday's.
    const struct {
        QDate date;
        int day; // plan column expected, -1 for none
    } cases[] = {
        {{2004, 3, 8}, 0},   {{2004, 3, 9}, 1},    {{2004, 3, 10}, 2},   {{2004, 3, 11}, 3},
        {{2004, 3, 12}, 4},  {{2004, 3, 13}, -1},  {{2004, 3, 14}, -1},  {{2004, 1, 2}, 4},
        {{2004, 6, 30}, 2},  {{2004, 9, 1}, 2},    {{2004, 12, 23}, 3},  {{2004, 7, 1}, -1},
        {{2004, 8, 31}, -1}, {{2004, 12, 24}, -1}, {{2004, 12, 31}, -1}, {{2004, 1, 1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        PlannedHarness h;
        // Every field starts out filled, so anything the click fails to clear or replace is still
        // there as "x".
        h.fillEveryField(QStringLiteral("x"));
        h.clickDay(c.date);
        EXPECT_EQ(subjectTexts(*h.form), lessonsOf(c.day));
        QStringList others = h.fieldTexts();
        // The eight subjects stand at positions 3 to 10 of the twenty texts; the twelve left must
        // be empty.
        others.remove(3, 8); // all but the subjects
        EXPECT_EQ(others, QStringList(12, QString()));
        EXPECT_TRUE(h.platform.messages.isEmpty());
    }
}

// The school calendar's days off: a public holiday never takes the plan's lessons; with a voivodeship
// chosen, no day off of any kind does; with none, the old rule and the public holidays decide.
TEST(LoadDaySubjects, ADayOffOfTheSchoolCalendarTakesNoLessons) {
    // Several dates come twice with only the flag changed, so the voivodeship alone makes the
    // difference: 2 April 2026 loads Thursday's column without one and nothing with one, and 14
    // October 2026 does the same with Wednesday's.
    const struct {
        QDate date;
        bool voivodeshipChosen; // mazowieckie, with 14 October 2026 as the school's own day off
        int day;                // plan column expected, -1 for none
    } cases[] = {
        {{2026, 11, 11}, false, -1}, // Święto Niepodległości, a Wednesday
        {{2026, 11, 11}, true, -1},  {{2026, 11, 10}, false, 1}, {{2026, 11, 12}, true, 3},
        {{2026, 6, 4}, false, -1}, // Boże Ciało: Easter 5 April 2026 + 60 days
        {{2026, 4, 2}, false, 3},  // the Thursday of the Easter break: only with a voivodeship
        {{2026, 4, 2}, true, -1},    {{2027, 2, 1}, false, 0}, // mazowieckie's winter holidays
        {{2027, 2, 1}, true, -1},    {{2027, 2, 15}, true, 0},   {{2026, 10, 14}, false, 2},
        {{2026, 10, 14}, true, -1},  {{2026, 12, 23}, true, -1}, // the Christmas break
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() +
                     (c.voivodeshipChosen ? " chosen" : " none"));
        MainWindowHarness h;
        h.prepareQuietStart();
        writeFileBytes(h.planPath(), labelledPlan());
        // Without a voivodeship no settings are written at all. With one they have to be on disk
        // before start().
        if (c.voivodeshipChosen) {
            SchoolSettings school;
            school.voivodeship = Voivodeship::Mazowieckie;
            school.ownDaysOff.push_back({QDate(2026, 10, 14), QString()});
            school.write(SchoolSettings::path(h.platform.programFolder()));
        }
        h.start();
        h.clickDay(c.date);
        EXPECT_EQ(subjectTexts(*h.form), lessonsOf(c.day));
    }
}

TEST(LoadDaySubjects, WeekendsReadThePlanAndHolidaysDoNot) {
    MainWindowHarness h;
    h.prepareQuietStart();
    // With the file gone, each attempt to read the plan adds one message, so the count shows which
    // clicks consulted it.
    QFile::remove(h.planPath());
    h.start();
    ASSERT_EQ(h.platform.messages.size(), 1); // the missing plan, at start-up
    h.clickDay(QDate(2004, 3, 13));           // Saturday: the plan is read, and found missing
    EXPECT_EQ(h.platform.messages.size(), 2);
    h.clickDay(QDate(2004, 7, 5)); // a Monday in the holidays: the plan is not consulted
    EXPECT_EQ(h.platform.messages.size(), 2);
    h.clickDay(QDate(2004, 3, 15)); // a Monday: the message again, and no subjects
    EXPECT_EQ(h.platform.messages.size(), 3);
    EXPECT_EQ(subjectTexts(*h.form), lessonsOf(-1));
}

TEST(LoadDaySubjects, AStoredDayKeepsItsSubjectsOnAClickButLadujReplacesThem) {
    // An entry for a Monday whose first subject differs from the plan's "D0L1", so the two sources
    // can be told apart. subjectField() and markField() count from 1, the form's lists of fields
    // from 0.
    TDiaryEntry stored;
    stored.setText(DiaryField::EntryDate, QStringLiteral("2004-03-08"));
    stored.setText(DiaryField::TestSubject, QStringLiteral("Historia"));
    stored.setText(subjectField(1), QStringLiteral("Stary"));
    stored.setText(markField(1), QStringLiteral("5"));
    PlannedHarness h(QByteArray(stored.bytes.data(), TDiaryEntry::Size));
    h.clickDay(QDate(2004, 3, 8));
    EXPECT_EQ(h.form->entryEditor().subjectFields()[0]->text(), QStringLiteral("Stary"));

    // An explicit load overwrites all eight subjects, "Stary" included, but must leave the mark
    // and the test alone.
    h.form->LadujClick();
    EXPECT_EQ(subjectTexts(*h.form), lessonsOf(0));
    EXPECT_EQ(h.form->entryEditor().markFields()[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(h.form->entryEditor().testField()->text(), QStringLiteral("Historia"));
}

TEST(LoadDaySubjects, ANewDayLeftAtOnceIsStoredWithItsLessons) {
    PlannedHarness h;
    h.clickDay(QDate(2004, 3, 8));
    // Nothing is typed on the Monday; moving to another day is what stores it. The Saturday is
    // still on screen and has no record yet, hence two records and not three.
    h.clickDay(QDate(2004, 3, 13));
    const QByteArray diary = readFileBytes(h.diaryPath());
    ASSERT_EQ(diary.size(), 2 * TDiaryEntry::Size); // today's entry and the Monday's
    TDiaryEntry monday;
    // The Monday's record is the second, so its bytes start one record size into the file.
    std::copy_n(diary.constData() + TDiaryEntry::Size, TDiaryEntry::Size, monday.bytes.begin());
    EXPECT_EQ(monday.text(DiaryField::EntryDate), QStringLiteral("2004-03-08"));
    EXPECT_EQ(monday.text(subjectField(8)), QStringLiteral("D0L8"));
    EXPECT_EQ(monday.text(markField(1)), QString());
}

TEST(LoadDaySubjects, WeekdayNamesOfOtherRegionalSettingsNeverMatch) {
    // English names, then Polish ones with capital letters. With either set, Monday to Friday (8
    // to 12 March) get no lessons although the plan is there.
    for (const auto& names : {std::array<QString, 7>{QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                                     QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                                     QStringLiteral("Friday"), QStringLiteral("Saturday"),
                                                     QStringLiteral("Sunday")},
                              std::array<QString, 7>{QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"),
                                                     QStringLiteral("Środa"), QStringLiteral("Czwartek"),
                                                     QStringLiteral("Piątek"), QStringLiteral("Sobota"),
                                                     QStringLiteral("Niedziela")}}) {
        SCOPED_TRACE(names[0].toStdString());
        MainWindowHarness h;
        h.platform.regional.weekdayNames = names;
        h.prepareQuietStart();
        writeFileBytes(h.planPath(), labelledPlan());
        h.start();
        for (int day = 8; day <= 12; ++day) {
            h.clickDay(QDate(2004, 3, day));
            EXPECT_EQ(subjectTexts(*h.form), lessonsOf(-1));
        }
        // When the weekday's name matches nothing, a load leaves the subjects as they are, unlike
        // a load with the plan missing, which empties them.
        h.form->entryEditor().subjectFields()[0]->setText(QStringLiteral("Własny"));
        h.form->LadujClick();
        EXPECT_EQ(h.form->entryEditor().subjectFields()[0]->text(), QStringLiteral("Własny"));
    }
}

TEST(LoadDaySubjects, TextsLeftUnsavedInThePlanWindowAreNotUsed) {
    PlannedHarness h;
    // Queued before the window is opened, because the edit and the click have to happen while
    // FlatSpeedButton1Click() is still running.
    QTimer::singleShot(0, h.planWindow, [&] {
        h.planWindow->PlanEdits[0]->setText(QStringLiteral("Niezapisany"));
        QTest::mouseClick(h.planWindow->FlatButton2, Qt::LeftButton);
    });
    h.form->FlatSpeedButton1Click();
    // The day is loaded after the window has closed, so a lesson taken from its edit fields would
    // show here as "Niezapisany".
    h.clickDay(QDate(2004, 3, 8));
    EXPECT_EQ(h.form->entryEditor().subjectFields()[0]->text(), QStringLiteral("D0L1"));
    EXPECT_EQ(h.planWindow->PlanEdits[0]->text(), QStringLiteral("D0L1")); // the window shows the file again
}

TEST(LoadDaySubjects, WithoutAPlanALoadEmptiesTheSubjects) {
    MainWindowHarness h;
    h.prepareQuietStart();
    QFile::remove(h.planPath());
    h.start();
    // Gives the load something to empty; an already empty field would pass without it.
    h.form->entryEditor().subjectFields()[2]->setText(QStringLiteral("Fizyka"));
    h.form->LadujClick(); // Friday 5 March 2004
    // One message from start-up and one from the load, which looked for the plan again.
    EXPECT_EQ(h.platform.messages.size(), 2);
    EXPECT_EQ(subjectTexts(*h.form), lessonsOf(-1));
}
