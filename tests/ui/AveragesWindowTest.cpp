// "Średnie ocen" counting as the school counts: the hand-counted averages of a small diary across the
// term boundary, each table cell as a screen reader reads it, "Co muszę dostać?" checked by adding the
// mark it names, and the rules' page refusing a bad value.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "forms/statistics/AveragesChart.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

using namespace SchoolMarks;

namespace {

// The school year 2003/04 of the real days of classes: 1 September 2003 to Friday 25 June 2004, the
// second term from Monday 19 January. Today is 5 March 2004.
//
// Matematyka: term 1 a test 4 (weight 3), a quiz 5- (4,75, weight 2), 3+ (3,5) and 6w0.5 (its own
// weight) and 2, ordinary: (12 + 9,5 + 3,5 + 3 + 2) / 7,5 = 4,00; term 2 a test 5, a quiz 3 and 4+:
// (15 + 6 + 4,5) / 6 = 4,25; the year 55,5 / 13,5 = 4,11 (the plain mean of the eight marks would be
// 4,09). A lesson without a subject with a 5; Fizyka's "4.5" counts for nothing, and so does its 5 of
// 28 June, after the last day of classes.
const QByteArray Diary = diaryOf({
    {"2003-10-06", {{"Matematyka", "4"}, {"", "5"}}, "Matematyka – ułamki"},
    {"2003-11-12", {{"Matematyka", "5-"}}, "", "mat."},
    {"2003-12-03", {{"Matematyka", "3+ 6w0.5"}, {"Fizyka", "4.5 +"}}},
    {"2004-01-16", {{"Matematyka", "2"}}},
    {"2004-01-19", {{"Matematyka", "5"}}, "Matematyka"},
    {"2004-02-10", {{"Matematyka", "3"}}, "", "", "Matematyka"},
    {"2004-03-05", {{"Matematyka", "4+"}}},
    {"2004-06-28", {{"Fizyka", "5"}}},
});

struct AveragesHarness : StatsWindowHarness {
    AveragesHarness() : StatsWindowHarness(Diary) {}
    QString rulesPath() const { return folder.filePath(QStringLiteral("Ustawienia/Oceny.ini")); }
    void open(const std::function<void(AveragesWindow&)>& look) {
        whileOpen("FlatButton31", [&](QDialog&) { look(*averagesWindow); });
    }
};

QStringList rowsOf(const QTableWidget* table) {
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) != nullptr ? table->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The row of the subject, without its written marks: averages, predicted marks, pluses, minuses.
QString averagesOf(const QTableWidget* table, const QString& subject) {
    for (const QString& row : rowsOf(table))
        if (row.section(QLatin1Char('|'), 0, 0) == subject)
            return row.section(QLatin1Char('|'), 2);
    return QStringLiteral("(no row)");
}

} // namespace

TEST(AveragesWindow, ShowsTheHandCountedTermAndYearAveragesAcrossTheTermBoundary) {
    AveragesHarness h;
    h.open([&](AveragesWindow& w) {
        EXPECT_EQ(w.currentPage(), AveragesWindow::AveragesPage);
        EXPECT_EQ(w.yearLabel->text(),
                  QStringLiteral("Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"));
        EXPECT_EQ(w.termsLabel->text(),
                  QStringLiteral("I okres od 1 września 2003 do 18 stycznia 2004, II okres od "
                                 "19 stycznia 2004 do 25 czerwca 2004"));
        EXPECT_EQ(rowsOf(w.marksTable), strings({"Fizyka|4.5|-|-|-|-|-|-|1|0",
                                                 "Matematyka|4 5- 3+ 6w0.5 2 5 3 4+|4,00|4|4,25|4|4,11|4|0|0",
                                                 "bez przedmiotu|5|5,00|5|-|-|5,00|5|0|0"}));
        EXPECT_EQ(rowsOf(w.notCountedTable), strings({"3 grudnia 2003|Fizyka|4.5|to nie ocena",
                                                      "28 czerwca 2004|Fizyka|5|po ostatnim dniu zajęć"}));
        EXPECT_TRUE(w.notCountedTable->isVisible());
        // The chart draws the years' weighted averages, the subjects without one left out.
        ASSERT_EQ(w.averagesChart->bars().size(), 2);
        EXPECT_EQ(w.averagesChart->bars()[0].subject, QStringLiteral("Matematyka"));
        EXPECT_DOUBLE_EQ(w.averagesChart->bars()[0].average, 55.5 / 13.5);
        EXPECT_DOUBLE_EQ(w.averagesChart->bars()[1].average, 5.0);
        EXPECT_DOUBLE_EQ(w.averagesChart->lowestPassing(), 1.75);
    });
}

// The rules of Ustawienia/Oceny.ini, each changing Matematyka's row as counted by hand.
TEST(AveragesWindow, TheRulesFileCountsTheAveragesItsWay) {
    const struct {
        const char* file;
        const char* row; // averages and predicted marks of terms 1 and 2 and the year, pluses, minuses
    } cases[] = {
        {"", "4,00|4|4,25|4|4,11|4|0|0"},
        // The year as the mean of the terms: (4 + 4,25) / 2.
        {"[Okresy]\r\nSredniaRoczna=okresy\r\n", "4,00|4|4,25|4|4,13|4|0|0"},
        // The second term from 1 December: 21,5 / 5 and 34 / 8,5.
        {"[Okresy]\r\nDrugiOkres=01-12\r\n", "4,30|4|4,00|4|4,11|4|0|0"},
        // "+" worth a quarter, "-" a half: 5- is 4,5, 3+ 3,25, 4+ 4,25.
        {"[Plusy i minusy]\r\nPlus=0,25\r\nMinus=0,5\r\n", "3,90|4|4,21|4|4,04|4|0|0"},
        // A five from 4,00.
        {"[Progi]\r\nNa5=4\r\n", "4,00|5|4,25|5|4,11|5|0|0"},
        // A damaged value is its default.
        {"[Wagi]\r\nSprawdzian=dużo\r\n", "4,00|4|4,25|4|4,11|4|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        AveragesHarness h;
        if (*c.file != 0)
            writeFileBytes(h.rulesPath(), c.file);
        QString row;
        h.open([&](AveragesWindow& w) { row = averagesOf(w.marksTable, QStringLiteral("Matematyka")); });
        EXPECT_EQ(row, QString::fromLatin1(c.row));
    }
}

// A screen reader reads every cell with its column's full heading: the short headings "Śr. I" and
// "Roczna" are read in full, a dash as what it means.
namespace {

// The column headings a screen reader hears with a cell. Qt makes their interfaces for the asker and
// keeps no hold of them: they are given back here.
QStringList headingsOf(QAccessibleInterface* cell) {
    QStringList headings;
    for (QAccessibleInterface* heading : cell->tableCellInterface()->columnHeaderCells()) {
        headings << heading->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(heading));
    }
    return headings;
}

} // namespace

TEST(AveragesWindow, EveryCellIsReadWithItsColumnsHeading) {
    AveragesHarness h;
    h.open([&](AveragesWindow& w) {
        const QStringList headings =
            strings({"Przedmiot", "Oceny", "Średnia – I okres", "Przewidywana ocena – I okres",
                     "Średnia – II okres", "Przewidywana ocena – II okres", "Średnia roczna",
                     "Przewidywana ocena roczna", "Plusy", "Minusy"});
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w.marksTable);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Oceny z przedmiotów"));
        ASSERT_EQ(table->tableInterface()->columnCount(), headings.size());
        ASSERT_EQ(table->tableInterface()->rowCount(), 3);
        QStringList read;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < headings.size(); ++column) {
                QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
                ASSERT_NE(cell, nullptr);
                ASSERT_NE(cell->tableCellInterface(), nullptr);
                const QStringList heads = headingsOf(cell);
                ASSERT_EQ(heads.size(), 1);
                EXPECT_EQ(heads[0], headings[column]);
                read << heads[0] + QStringLiteral(": ") + cell->text(QAccessible::Name);
            }
        EXPECT_TRUE(read.contains(QStringLiteral("Średnia – I okres: 4,00")));
        EXPECT_TRUE(read.contains(QStringLiteral("Przewidywana ocena roczna: 4")));
        EXPECT_TRUE(read.contains(QStringLiteral("Średnia – II okres: brak średniej"))); // Fizyka
        EXPECT_TRUE(read.contains(QStringLiteral("Przewidywana ocena – II okres: brak oceny")));
        EXPECT_TRUE(read.contains(QStringLiteral("Oceny: 4 5- 3+ 6w0.5 2 5 3 4+")));
        // The same for the list of what is not counted.
        QAccessibleInterface* notCounted = QAccessible::queryAccessibleInterface(w.notCountedTable);
        QAccessibleInterface* why = notCounted->tableInterface()->cellAt(1, 3);
        EXPECT_EQ(headingsOf(why), QStringList{QStringLiteral("Dlaczego")});
        EXPECT_EQ(why->text(QAccessible::Name), QStringLiteral("po ostatnim dniu zajęć"));
    });
}

// "Co muszę dostać?" names the lowest mark of a category that lifts a predicted mark: added, it lifts
// the mark; the next lower mark a pupil can get does not. Where no one mark can, a 6 changes nothing.
TEST(AveragesWindow, TheMarkItNamesLiftsThePredictedMarkAndTheOneBelowItDoesNot) {
    AveragesHarness h;
    const QStringList before = h.folderListing();
    const QByteArray diary = readFileBytes(h.diaryPath());
    h.open([&](AveragesWindow& w) {
        QTest::mouseClick(w.whatIfPageButton, Qt::LeftButton);
        ASSERT_EQ(w.currentPage(), AveragesWindow::WhatIfPage);
        w.whatIfSubjectBox->setCurrentIndex(w.whatIfSubjectBox->findText(QStringLiteral("Matematyka")));
        EXPECT_EQ(w.termBox->currentIndex(), 1); // today's term
        // The hand-counted case: term 2 is 25,5 / 6; a test of 6- (5,75) makes it 42,75 / 9 = 4,75.
        w.categoryBox->setCurrentIndex(0);
        w.goalBox->setCurrentIndex(1);
        EXPECT_EQ(w.neededLabel->text(),
                  QStringLiteral("Najniższa ocena ze sprawdzianu (II okres), z którą "
                                 "przewidywana ocena za II okres wzrośnie z 4 na 5: 6-"));

        const QList<PossibleMark> possible = possibleMarks(w.rules());
        // The predicted marks' columns of the row with the marks added: term 1, term 2, the year.
        const auto predictedWith = [&](int goal) { return w.whatIfTable->item(1, 2 + 2 * goal)->text(); };
        const auto add = [&](const QString& mark) {
            w.clearMarksButtonClick();
            QTest::keyClicks(w.newMarkEdit, mark);
            QTest::mouseClick(w.addMarkButton, Qt::LeftButton);
        };
        // Matematyka (4,00, 4,25, 4,11) and the lesson without a subject (a 5 in term 1, nothing in
        // term 2: the lowest mark that gives at least a 2 there).
        int found = 0;
        for (const char* subject : {"Matematyka", "bez przedmiotu"})
            for (int category = 0; category < 3; ++category)
                for (int goal = 0; goal < 3; ++goal) {
                    SCOPED_TRACE(QStringLiteral("%1, category %2, goal %3")
                                     .arg(QLatin1String(subject))
                                     .arg(category)
                                     .arg(goal)
                                     .toStdString());
                    w.whatIfSubjectBox->setCurrentIndex(w.whatIfSubjectBox->findText(QLatin1String(subject)));
                    w.clearMarksButtonClick();
                    w.categoryBox->setCurrentIndex(category);
                    w.termBox->setCurrentIndex(goal == 0 ? 0 : 1);
                    w.goalBox->setCurrentIndex(goal);
                    const QString answer = w.neededLabel->text();
                    const int now = w.whatIfTable->item(0, 2 + 2 * goal)->text().toInt(); // 0 for "-"
                    const int next = qMax(now, 1) + 1;
                    if (answer.startsWith(QStringLiteral("Jedna "))) {
                        add(QStringLiteral("6"));
                        EXPECT_LT(predictedWith(goal).toInt(), next);
                        continue;
                    }
                    ASSERT_TRUE(answer.startsWith(QStringLiteral("Najniższa "))) << answer.toStdString();
                    ++found;
                    const QString named = answer.section(QStringLiteral(": "), -1);
                    add(named);
                    const int lifted = predictedWith(goal).toInt();
                    EXPECT_GE(lifted, next) << answer.toStdString();
                    EXPECT_TRUE(
                        answer.contains((now > 0 ? QStringLiteral(" z %1 na %2: ").arg(now).arg(lifted)
                                                 : QStringLiteral(" wyniesie %1: ").arg(lifted))))
                        << answer.toStdString();
                    const auto at =
                        std::find_if(possible.begin(), possible.end(),
                                     [&](const PossibleMark& mark) { return mark.text == named; });
                    ASSERT_NE(at, possible.end());
                    if (at != possible.begin()) {
                        add(std::prev(at)->text);
                        EXPECT_LT(predictedWith(goal).toInt(), next) << std::prev(at)->text.toStdString();
                    }
                }
        // Matematyka's second term by a test; every case of the lesson without a subject.
        EXPECT_EQ(found, 10);
        // A text that is no mark is refused with a word on what a mark is.
        add(QStringLiteral("4.5"));
        EXPECT_TRUE(w.addedMarksLabel->text().startsWith(QStringLiteral("„4.5” to nie ocena")));
        EXPECT_EQ(w.whatIfTable->item(1, 4)->text(), w.whatIfTable->item(0, 4)->text());
    });
    EXPECT_EQ(h.folderListing(), before);
    EXPECT_EQ(readFileBytes(h.diaryPath()), diary);
}

// A bad value is named and nothing is written; a failed write is told and the window stays; a good
// value replaces the file and the averages follow it at once.
TEST(AveragesWindow, TheRulesPageRefusesABadWeightAndKeepsTheFile) {
    AveragesHarness h;
    const QByteArray old = "[Wagi]\r\nSprawdzian=3\r\n; the pupil's own line\r\n";
    writeFileBytes(h.rulesPath(), old);
    makeWritableForAnyone(h.rulesPath());
    h.open([&](AveragesWindow& w) {
        QTest::mouseClick(w.rulesPageButton, Qt::LeftButton);
        ASSERT_EQ(w.currentPage(), AveragesWindow::RulesPage);
        FlatEdit* quiz = w.ruleEdits[MarkSettings::QuizWeight];
        EXPECT_EQ(quiz->text(), QStringLiteral("2"));
        EXPECT_EQ(quiz->accessibleName(), QStringLiteral("Waga kartkówki"));
        const struct {
            const char* typed;
            const char* message;
        } bad[] = {
            {"abc", "Waga kartkówki: „abc” to zła wartość – wpisz liczbę od 0 do 10."},
            {"11", "Waga kartkówki: „11” to zła wartość – wpisz liczbę od 0 do 10."},
            {"-1", "Waga kartkówki: „-1” to zła wartość – wpisz liczbę od 0 do 10."},
        };
        for (const auto& c : bad) {
            SCOPED_TRACE(c.typed);
            h.platform.messages.clear();
            quiz->setText(QString::fromUtf8(c.typed));
            QTest::mouseClick(w.saveRulesButton, Qt::LeftButton);
            EXPECT_EQ(h.platform.messages,
                      QStringList(QStringLiteral("Zasady oceniania nie zostały zapisane:\r\n") +
                                  QString::fromUtf8(c.message)));
            EXPECT_EQ(readFileBytes(h.rulesPath()), old);
            EXPECT_EQ(averagesOf(w.marksTable, QStringLiteral("Matematyka")),
                      QStringLiteral("4,00|4|4,25|4|4,11|4|0|0"));
        }

        quiz->setText(QStringLiteral("4"));
        h.platform.messages.clear();
        {
            WriteProtection noWrites(h.rulesPath(), WriteProtection::Folder);
            QTest::mouseClick(w.saveRulesButton, Qt::LeftButton);
        }
        ASSERT_EQ(h.platform.messages.size(), 1);
        EXPECT_TRUE(h.platform.messages[0].startsWith(
            QStringLiteral("Zasady oceniania nie zostały zapisane:\r\nOceny.ini: ")))
            << h.platform.messages[0].toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(readFileBytes(h.rulesPath()), old);
        EXPECT_EQ(averagesOf(w.marksTable, QStringLiteral("Matematyka")),
                  QStringLiteral("4,00|4|4,25|4|4,11|4|0|0"));

        // Quizzes weighing 4: term 1 (12 + 19 + 3,5 + 3 + 2) / 9,5, term 2 (15 + 12 + 4,5) / 8.
        h.platform.messages.clear();
        QTest::mouseClick(w.saveRulesButton, Qt::LeftButton);
        EXPECT_TRUE(h.platform.messages.isEmpty());
        EXPECT_EQ(averagesOf(w.marksTable, QStringLiteral("Matematyka")),
                  QStringLiteral("4,16|4|3,94|4|4,06|4|0|0"));
        EXPECT_TRUE(w.isVisible());
    });
    const QByteArray written = readFileBytes(h.rulesPath());
    EXPECT_TRUE(written.contains("Kartkowka=4\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("; the pupil's own line\r\n"));
    EXPECT_EQ(MarkSettings::read(h.rulesPath()).rules().quizWeight, 4);
}
