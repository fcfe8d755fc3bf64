#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

namespace {

const QByteArray Diary = diaryOf({
    {"2004-03-05", {{"Fizyka", "3"}}, "Matematyka"},
    {"2004-03-08", {{"Chemia", "2 4"}}, "", "Biologia"},
});

struct ExportHarness : StatsWindowHarness {
    ExportHarness() : StatsWindowHarness(Diary) {}
    QString target(const char* name) const {
        return folder.filePath(QStringLiteral("out/") + QLatin1String(name));
    }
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
    h.form->Combobox1->setText(QStringLiteral("Geografia")); // over today's Matematyka, not stored
    const QStringList before = h.folderListing();
    h.platform.saveAnswers = {h.target("k.ics"), h.target("o.csv")};
    h.press("calendarButton");
    h.press("sheetButton");

    ASSERT_EQ(h.platform.saveDialogs.size(), 2);
    EXPECT_EQ(h.platform.saveDialogs[0].suggestedPath,
              QDir::homePath() + QStringLiteral("/Vardel-sprawdziany.ics"));
    EXPECT_EQ(h.platform.saveDialogs[0].filter, QStringLiteral("Kalendarz (*.ics)"));
    EXPECT_EQ(h.platform.saveDialogs[1].suggestedPath,
              QDir::homePath() + QStringLiteral("/Vardel-oceny.csv"));
    const QByteArray calendar = readFileBytes(h.target("k.ics"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Sprawdzian: Geografia\r\n"));
    EXPECT_FALSE(calendar.contains("Matematyka"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Kartkówka: Biologia\r\n"));
    EXPECT_TRUE(readFileBytes(h.target("o.csv")).contains("2004-03-08;Poniedziałek;Chemia;2 4;3,00\r\n"));
    EXPECT_EQ(
        h.platform.messages,
        QStringList({QStringLiteral("Sprawdziany i kartkówki zapisano w pliku:\r\n") + h.target("k.ics"),
                     QStringLiteral("Oceny zapisano w pliku:\r\n") + h.target("o.csv")}));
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
    h.platform.saveAnswers = {h.diaryPath(), h.target("link.csv")};
    h.press("sheetButton");
    h.press("sheetButton");
    EXPECT_EQ(readFileBytes(h.diaryPath()), Diary);
    const QString reason = QStringLiteral("to plik Vardela (dane.ekd), eksport nigdy go nie zastępuje");
    EXPECT_EQ(
        h.platform.messages,
        QStringList(
            {QStringLiteral("Plik nie został zapisany:\r\n%1\r\n\r\n%2").arg(h.diaryPath(), reason),
             QStringLiteral("Plik nie został zapisany:\r\n%1\r\n\r\n%2").arg(h.target("link.csv"), reason)}));
    EXPECT_TRUE(QFileInfo(h.target("link.csv")).isSymLink());
}
