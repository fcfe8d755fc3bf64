/*
 * Exercises the export window from button click to written file: each test queues answers for the
 * fake save dialogs, clicks the window's buttons, then reads back the files, the messages and the
 * diary. The harness's platform is the shared state, since it hands out saveAnswers and gathers
 * saveDialogs and messages in order. Answers therefore have to be queued before the clicks that
 * use them, and the out/ folder made before anything is written or linked there. Alongside the
 * exported contents, the tests check that exporting leaves the program's own files unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "homework/HomeworkFolder.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

namespace {

// Friday is the day on screen and has a stored mark and test. Monday has two marks in one field
// and a quiz, so the sheet has to split "2 4" into two rows.
const QByteArray Diary = diaryOf({
    {"2004-03-05", {{"Fizyka", "3"}}, "Matematyka"},
    {"2004-03-08", {{"Chemia", "2 4"}}, "", "Biologia"},
});

struct ExportHarness : StatsWindowHarness {
    ExportHarness() : StatsWindowHarness(Diary) {}
    QString target(const char* name) const {
        return folder.filePath(QStringLiteral("out/") + QLatin1String(name));
    }
    // Opens the window anew for one click. The ASSERT inside the lambda leaves only the lambda, so
    // a missing button is reported but the calling test runs on.
    void press(const char* buttonName) {
        whileOpen("FlatButton34", [&](QDialog& window) {
            auto* button = window.findChild<FlatButton*>(QLatin1String(buttonName));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        });
    }
};

} // namespace

TEST(ExportWindow, EachButtonAsksWhereThenWritesTheDiaryWithTheEntryOnScreenAndSaysWhere) {
    ExportHarness h;
    QDir().mkpath(h.folder.filePath(QStringLiteral("out")));
    // Over today's Matematyka and today's 3 in Fizyka, not stored.
    h.form->entryEditor().testField()->setText(QStringLiteral("Geografia"));
    h.form->entryEditor().markFields()[0]->setText(QStringLiteral("5"));
    // Taken after out/ exists and after the fields are typed in, so any difference at the end
    // comes from the exports.
    const QStringList before = h.folderListing();
    h.platform.saveAnswers = {h.target("k.ics"), h.target("o.csv"), h.target("o.xlsx")};
    h.press("calendarButton");
    h.press("sheetButton");
    h.press("workbookButton");

    // Has to stop the test on a wrong count, because the lines below index the list.
    ASSERT_EQ(h.platform.saveDialogs.size(), 3);
    EXPECT_EQ(h.platform.saveDialogs[0].suggestedPath,
              QDir::homePath() + QStringLiteral("/Vardel-sprawdziany.ics"));
    EXPECT_EQ(h.platform.saveDialogs[0].filter, QStringLiteral("Kalendarz (*.ics)"));
    // The suggestion still starts in the home folder although the calendar has just been saved to
    // out/.
    EXPECT_EQ(h.platform.saveDialogs[1].suggestedPath,
              QDir::homePath() + QStringLiteral("/Vardel-oceny.csv"));
    EXPECT_EQ(h.platform.saveDialogs[2].suggestedPath,
              QDir::homePath() + QStringLiteral("/Vardel-oceny.xlsx"));
    EXPECT_EQ(h.platform.saveDialogs[2].filter, QStringLiteral("Arkusz Excel (*.xlsx)"));
    const QByteArray calendar = readFileBytes(h.target("k.ics"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Sprawdzian: Geografia\r\n"));
    // Geografia on screen takes the place of the stored Matematyka for the same day instead of
    // being added to it.
    EXPECT_FALSE(calendar.contains("Matematyka"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Kartkówka: Biologia\r\n"));
    // One row a mark, the second term's: today's typed 5, Monday's 2 and 4; then the averages.
    const QByteArray sheet = readFileBytes(h.target("o.csv"));
    EXPECT_TRUE(sheet.contains("2004-03-05;Piątek;Fizyka;5;5;ocena;1;2;2003/2004\r\n"
                               "2004-03-08;Poniedziałek;Chemia;2;2;ocena;1;2;2003/2004\r\n"
                               "2004-03-08;Poniedziałek;Chemia;4;4;ocena;1;2;2003/2004\r\n"))
        << sheet.toStdString();
    // Averages are per subject with a decimal comma: Chemia (2 + 4) / 2 = 3,00 and Fizyka 5 / 1 =
    // 5,00. Matching the end of the file also shows that no row follows them.
    EXPECT_TRUE(sheet.endsWith("2003/2004;Chemia;;3,00;3,00;;3;3\r\n2003/2004;Fizyka;;5,00;5,00;;5;5\r\n"));
    // An xlsx workbook is a ZIP archive, and these four bytes are the signature of its first
    // entry.
    EXPECT_TRUE(readFileBytes(h.target("o.xlsx")).startsWith("PK\x03\x04"));
    EXPECT_EQ(
        h.platform.messages,
        QStringList({QStringLiteral("Sprawdziany i kartkówki zapisano w pliku:\r\n") + h.target("k.ics"),
                     QStringLiteral("Oceny zapisano w pliku:\r\n") + h.target("o.csv"),
                     QStringLiteral("Oceny zapisano w pliku:\r\n") + h.target("o.xlsx")}));
    // The typed Geografia and 5 reached the exports, yet the diary keeps its old bytes: exporting
    // does not store the entry.
    EXPECT_EQ(h.folderListing(), before);
    EXPECT_EQ(readFileBytes(h.diaryPath()), Diary);
}

TEST(ExportWindow, ACancelledDialogWritesNothingAndAFailedWriteSaysWhyAndKeepsTheOldFile) {
    ExportHarness h;
    h.press("calendarButton"); // no answer: the dialog is cancelled
    EXPECT_EQ(h.platform.saveDialogs.size(), 1);
    EXPECT_TRUE(h.platform.messages.isEmpty());

    const QString old = h.folder.filePath(QStringLiteral("stary.ics"));
    writeFileBytes(old, "last week's calendar");
    // The file itself can be written while its folder refuses new ones. An export that overwrote
    // it in place would succeed here and lose the old text, so the expected refusal tells the two
    // ways of writing apart.
    makeWritableForAnyone(old);
    {
        WriteProtection noNewFiles(old, WriteProtection::Folder);
        h.platform.saveAnswers = {old};
        h.press("calendarButton");
    }
    EXPECT_EQ(readFileBytes(old), "last week's calendar");
    ASSERT_EQ(h.platform.messages.size(), 1);
    EXPECT_EQ(h.platform.messages[0], QStringLiteral("Plik nie został zapisany:\r\n") + old +
                                          QStringLiteral("\r\n\r\nBrak uprawnień"));
}

// "Tak" to the dialog's question whether to replace the file, asked of the diary itself or of a link
// to it: the program's own files are never replaced by an export.
TEST(ExportWindow, TheProgramsOwnFilesAreRefusedAndStayAsTheyWere) {
    ExportHarness h;
    QDir().mkpath(h.folder.filePath(QStringLiteral("out")));
    ASSERT_TRUE(QFile::link(h.diaryPath(), h.target("link.csv")));
    // The first answer names the diary directly, the second reaches it through the link, so
    // comparing path texts alone would miss the second.
    h.platform.saveAnswers = {h.diaryPath(), h.target("link.csv")};
    h.press("sheetButton");
    h.press("workbookButton");
    EXPECT_EQ(readFileBytes(h.diaryPath()), Diary);
    const QString reason = QStringLiteral("to plik Vardela (dane.ekd), eksport nigdy go nie zastępuje");
    // Each message shows the path as it was chosen, the link's own in the second case, while the
    // reason names dane.ekd in both.
    EXPECT_EQ(
        h.platform.messages,
        QStringList(
            {QStringLiteral("Plik nie został zapisany:\r\n%1\r\n\r\n%2").arg(h.diaryPath(), reason),
             QStringLiteral("Plik nie został zapisany:\r\n%1\r\n\r\n%2").arg(h.target("link.csv"), reason)}));
    // Renaming a new file over the link would leave the diary's bytes intact but turn the link
    // into an ordinary file, which the check on the diary cannot notice.
    EXPECT_TRUE(QFileInfo(h.target("link.csv")).isSymLink());
}

// "Dołącz zadania domowe" sits under the calendar's button and goes with it: ticked, the calendar
// holds the homework not done after the tests and the pupil is told so; unticked, the tests alone. The
// sheets never hold homework, and zadania/ stays as it was.
TEST(ExportWindow, TheHomeworkBoxAddsTheOpenHomeworkToTheCalendar) {
    ExportHarness h;
    QDir().mkpath(h.folder.filePath(QStringLiteral("out")));
    const QString homework = h.folder.filePath(QStringLiteral("zadania"));
    HomeworkItem open;
    open.subject = QStringLiteral("Matematyka");
    open.text = QStringLiteral("zadania 1-5");
    open.due = QDate(2004, 3, 8);
    const QString openUid = HomeworkFolder(homework).add(open).uid;
    // Same subject and due day as the open item, so the due day cannot be why it is left out of
    // the calendar.
    HomeworkItem done = open;
    done.text = QStringLiteral("już odrobione");
    done.done = true;
    const QString doneUid = HomeworkFolder(homework).add(done).uid;
    const QStringList before = QDir(homework).entryList(QDir::Files);

    h.platform.saveAnswers = {h.target("z.ics"), h.target("bez.ics"), h.target("o.csv")};
    // One window stays open for all three exports, so the box keeps its state between clicks and
    // the answers are used in the order ticked, unticked, sheet.
    h.whileOpen("FlatButton34", [&](QDialog& window) {
        auto* box = window.findChild<FlatCheckBox*>(QStringLiteral("homeworkBox"));
        auto* calendarButton = window.findChild<FlatButton*>(QStringLiteral("calendarButton"));
        auto* workbookButton = window.findChild<FlatButton*>(QStringLiteral("workbookButton"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Dołącz zadania domowe"));
        EXPECT_FALSE(box->isChecked());
        EXPECT_GT(box->geometry().top(), calendarButton->geometry().bottom());
        EXPECT_LT(box->geometry().bottom(), workbookButton->geometry().top());
        EXPECT_EQ(calendarButton->nextInFocusChain(), box);

        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->isChecked());
        QTest::mouseClick(calendarButton, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(calendarButton, Qt::LeftButton);
        // Ticked again before the sheet is written; with the box clear, a sheet without homework
        // would prove nothing.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(window.findChild<FlatButton*>(QStringLiteral("sheetButton")), Qt::LeftButton);
    });

    const QByteArray withHomework = readFileBytes(h.target("z.ics"));
    EXPECT_TRUE(withHomework.contains("SUMMARY:Sprawdzian: Matematyka\r\n"));
    // Matching across the boundary shows that the homework directly follows an event, and that the
    // item keeps the UID it has in the folder.
    EXPECT_TRUE(
        withHomework.contains(QByteArray("END:VEVENT\r\nBEGIN:VTODO\r\nUID:" + openUid.toLatin1() + "\r\n")))
        << withHomework.toStdString();
    EXPECT_EQ(withHomework.count("BEGIN:VTODO"), 1);
    EXPECT_FALSE(withHomework.contains(doneUid.toLatin1()));
    // The leading line break pins the whole line: subject, colon, then the homework's text.
    EXPECT_TRUE(withHomework.contains("\r\nSUMMARY:Matematyka: zadania 1-5\r\n"));
    const QByteArray testsAlone = readFileBytes(h.target("bez.ics"));
    EXPECT_TRUE(testsAlone.contains("SUMMARY:Sprawdzian: Matematyka\r\n"));
    EXPECT_FALSE(testsAlone.contains("VTODO"));
    EXPECT_FALSE(readFileBytes(h.target("o.csv")).contains("zadania 1-5"));
    EXPECT_EQ(
        h.platform.messages,
        QStringList({QStringLiteral("Sprawdziany, kartkówki i zadania domowe zapisano w pliku:\r\n") +
                         h.target("z.ics"),
                     QStringLiteral("Sprawdziany i kartkówki zapisano w pliku:\r\n") + h.target("bez.ics"),
                     QStringLiteral("Oceny zapisano w pliku:\r\n") + h.target("o.csv")}));
    EXPECT_EQ(QDir(homework).entryList(QDir::Files), before);
}
