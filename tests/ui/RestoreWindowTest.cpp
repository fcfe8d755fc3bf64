/*
 * Drives a real RestoreWindow over a temporary folder, where a diary in dane.ekd and copies under
 * kopie are laid as files. A fake platform stands in for the user: it gives the yes/no answers a
 * test queued and records questions, messages and programs started. Each test lays its files
 * first, then opens the window, calls its methods directly and compares the shown texts and the
 * bytes on disk. The program lock in the same folder links the window with a running Vardel, so
 * some tests hold that lock themselves or plant its file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "controls/FlatButton.h"
#include "fakes/FakePlatform.h"
#include "platform/ProgramLock.h"
#include "restore/RestoreWindow.h"
#include "support/TestFiles.h"

namespace {

// Member order matters: the platform is built from the folder's path, and the window from the
// platform. Destruction runs the other way, so the window goes first and the folder is deleted
// last.
struct RestoreHarness {
    QTemporaryDir dir;
    FakePlatform platform{dir.path()};
    // The later day comes first on purpose: the window has to give the range as 2004-03-04 to
    // 2004-03-05, which reading only the first and last record in file order would get backwards.
    QByteArray diary = diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Fizyka")) +
                       diaryRecord(QStringLiteral("2004-03-04"));
    QByteArray older = diaryRecord(QStringLiteral("2003-10-01"), QStringLiteral("Historia"));
    std::unique_ptr<RestoreWindow> window;

    QString path(const QString& name) const { return dir.filePath(name); }
    // A larger minutesAgo makes an older copy, which places it lower in the list.
    void layCopy(const QString& name, const QByteArray& bytes, int minutesAgo) {
        QDir(dir.path()).mkpath(QStringLiteral("kopie"));
        const QString file = path(QStringLiteral("kopie/") + name + QStringLiteral(".ekd"));
        writeFileBytes(file, bytes);
        QFile f(file);
        // ReadWrite keeps the bytes just written, where WriteOnly alone would empty the file. The
        // file has to be open for its time to be set.
        f.open(QIODevice::ReadWrite);
        // Set after the write, since writing stamps the file with the present time. With 30
        // minutes the time moves back by 1800 seconds.
        f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                      QFileDevice::FileModificationTime);
    }
    // The diary in dane.ekd and an older copy of it, "październik", written half an hour ago.
    void layDiaryAndCopy() {
        writeFileBytes(path(QStringLiteral("dane.ekd")), diary);
        layCopy(QStringLiteral("październik"), older, 30);
    }
    RestoreWindow& open() {
        window = std::make_unique<RestoreWindow>(platform);
        window->show();
        return *window;
    }
    // Needs open() first, because the window is null until then.
    QStringList row(int index) const {
        QStringList texts;
        const QTreeWidgetItem* item = window->Copies->topLevelItem(index);
        for (int column = 0; column < item->columnCount(); ++column)
            texts << item->text(column);
        // That time depends on when the test runs, so it can't be compared with a fixed text. What
        // stays is the name, the number of entries, the first day, the last day and the state.
        texts.removeAt(1); // the time of the copy
        return texts;
    }
};

} // namespace

TEST(RestoreWindow, ListsTheCopiesNewestFirstWithTheDiaryBesideThem) {
    RestoreHarness h;
    h.layDiaryAndCopy();
    // One line feed after two whole records is enough to mark the copy as damaged, yet both
    // entries are still counted. At 10 minutes old it comes before the copy of 30 minutes.
    h.layCopy(QStringLiteral("uszkodzona"), h.diary + "\x0a", 10);
    RestoreWindow& w = h.open();
    ASSERT_EQ(w.Copies->topLevelItemCount(), 2);
    EXPECT_EQ(h.row(0),
              (QStringList{QStringLiteral("uszkodzona"), QStringLiteral("2"), QStringLiteral("2004-03-04"),
                           QStringLiteral("2004-03-05"), QStringLiteral("uszkodzona")}));
    EXPECT_EQ(h.row(1),
              (QStringList{QStringLiteral("październik"), QStringLiteral("1"), QStringLiteral("2003-10-01"),
                           QStringLiteral("2003-10-01"), QStringLiteral("dobra")}));
    EXPECT_TRUE(
        w.DiaryInfo->text().startsWith(QStringLiteral("2 wpisy, od 2004-03-04 do 2004-03-05, zapisany ")))
        << w.DiaryInfo->text().toStdString();
    // The newest copy is chosen on opening, and being damaged doesn't bar it from being restored.
    EXPECT_EQ(w.chosenCopy(), 0);
    EXPECT_TRUE(w.Restore->isEnabled());
}

TEST(RestoreWindow, NoCopiesNothingToRestore) {
    RestoreHarness h;
    RestoreWindow& w = h.open();
    EXPECT_EQ(w.Status->text(), QStringLiteral("Nie ma folderu kopie."));
    EXPECT_EQ(w.DiaryInfo->text(), QStringLiteral("brak pliku"));
    EXPECT_FALSE(w.Restore->isEnabled());
    QDir(h.dir.path()).mkpath(QStringLiteral("kopie"));
    // The folder was made after the window had read the disk, so the list is read again before the
    // status is checked.
    w.refresh();
    EXPECT_EQ(w.Status->text(), QStringLiteral("Folder kopie jest pusty."));
    EXPECT_FALSE(w.Restore->isEnabled());
    // Called past the disabled button: with no copy chosen it has to return before asking
    // anything.
    w.restoreChosenCopy();
    EXPECT_TRUE(h.platform.questions.isEmpty());
}

TEST(RestoreWindow, RestoringAfterAConfirmationKeepsTheDiaryAsACopy) {
    RestoreHarness h;
    h.layDiaryAndCopy();
    RestoreWindow& w = h.open();

    h.platform.yesNoAnswers = {false};
    w.restoreChosenCopy();
    ASSERT_EQ(h.platform.questions.size(), 1);
    const QString question = h.platform.questions[0];
    EXPECT_TRUE(question.startsWith(
        QStringLiteral("Czy wczytać kopię „październik” (1 wpis, od 2003-10-01 do 2003-10-01")))
        << question.toStdString();
    EXPECT_TRUE(
        question.contains(QStringLiteral("w miejsce obecnego dziennika dane.ekd (2 wpisy, od 2004-03-04")));
    EXPECT_EQ(readFileBytes(h.path(QStringLiteral("dane.ekd"))), h.diary);
    // Still one file: the safety copy is not made before the user agrees.
    EXPECT_EQ(QDir(h.path(QStringLiteral("kopie"))).entryList(QDir::Files).size(), 1);

    // The first answer confirms the restore, the second accepts the offer to start Vardel. With
    // the refusal above that makes three questions, the offer at index 2.
    h.platform.yesNoAnswers = {true, true};
    w.restoreChosenCopy();
    EXPECT_EQ(readFileBytes(h.path(QStringLiteral("dane.ekd"))), h.older);
    const QString kept = QStringLiteral("kopie/przed przywróceniem 2004-03-05 14.05.09.ekd");
    EXPECT_EQ(readFileBytes(h.path(kept)), h.diary);
    ASSERT_EQ(h.platform.questions.size(), 3);
    EXPECT_EQ(h.platform.questions[2],
              QStringLiteral("Kopia „październik” została wczytana do dane.ekd.\r\n"
                             "Poprzedni dziennik jest teraz kopią „przed przywróceniem "
                             "2004-03-05 14.05.09”.\r\n\r\nCzy uruchomić teraz program Vardel?"));
    // Vardel is not beside this test's program: said, not started.
    EXPECT_TRUE(h.platform.started.isEmpty());
    EXPECT_EQ(h.platform.messages, QStringList{QStringLiteral("Nie można uruchomić programu Vardel.")});
    // The list shows the safety copy, first, so the restore can be undone at once.
    EXPECT_EQ(w.Copies->topLevelItemCount(), 2);
    // The lock is gone by the time of the offer's outcome; a Vardel started while it was held
    // would be refused.
    EXPECT_FALSE(QFile::exists(ProgramLock::fileName(h.platform.folder)));

    writeFileBytes(h.path(QStringLiteral("Vardel")), "#!/bin/sh\n");
    // Row 0 is now the safety copy, so "październik" has moved to row 1.
    w.chooseCopy(1);
    h.platform.yesNoAnswers = {true, true};
    w.restoreChosenCopy();
    EXPECT_EQ(h.platform.started, QStringList{h.platform.folder + QStringLiteral("Vardel")});
}

TEST(RestoreWindow, RefusedWhileVardelRunsAndReadyOnceItEnds) {
    RestoreHarness h;
    h.layDiaryAndCopy();
    QLockFile vardel(ProgramLock::fileName(h.platform.folder)); // as a running Vardel holds it
    // Taken before the window opens, so that its first look already finds Vardel running.
    ASSERT_TRUE(vardel.tryLock(0));

    RestoreWindow& w = h.open();
    EXPECT_TRUE(w.vardelRunning());
    EXPECT_FALSE(w.Restore->isEnabled());
    EXPECT_EQ(w.Status->text(),
              QStringLiteral("Program Vardel jest uruchomiony. Zamknij go, aby wczytać kopię."));
    w.restoreChosenCopy(); // even when asked directly
    EXPECT_TRUE(h.platform.questions.isEmpty());
    EXPECT_EQ(readFileBytes(h.path(QStringLiteral("dane.ekd"))), h.diary);

    // Vardel ends, writing its diary; the window notices by itself and reads it again.
    writeFileBytes(h.path(QStringLiteral("dane.ekd")), h.diary + h.older);
    // Let go only after the diary is written, so the window can't read the old two entries once it
    // sees the lock free. The new file holds 2 + 1 = 3.
    vardel.unlock();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Restore->isEnabled(); }, 3000));
    EXPECT_TRUE(w.DiaryInfo->text().startsWith(QStringLiteral("3 wpisy")));
    h.platform.yesNoAnswers = {true, false};
    w.restoreChosenCopy();
    EXPECT_EQ(readFileBytes(h.path(QStringLiteral("dane.ekd"))), h.older);
}

TEST(RestoreWindow, AFailedWriteLeavesTheDiaryAndSaysSo) {
    RestoreHarness h;
    h.layDiaryAndCopy();
    RestoreWindow& w = h.open();
    h.platform.yesNoAnswers = {true};
    {
        // The inner block ends the protection before the checks and before the temporary folder is
        // removed.
        WriteProtection readOnly(h.path(QStringLiteral("dane.ekd")));
        w.restoreChosenCopy();
    }
    EXPECT_EQ(readFileBytes(h.path(QStringLiteral("dane.ekd"))), h.diary);
    ASSERT_EQ(h.platform.messages.size(), 1);
    EXPECT_TRUE(h.platform.messages[0].startsWith(QStringLiteral("Kopia nie została wczytana: ")));
    EXPECT_TRUE(h.platform.messages[0].endsWith(QStringLiteral("\r\nPlik dane.ekd pozostał bez zmian.")));
    EXPECT_EQ(h.platform.questions.size(), 1); // no offer to start Vardel
}

// The half-second check for Vardel runs while the restore's question is up: the lock the restore
// holds stays held, so a Vardel started meanwhile is refused; it is let go once the restore is done.
TEST(RestoreWindow, HoldsTheLockFromTheQuestionToTheEndOfTheRestore) {
    RestoreHarness h;
    h.layDiaryAndCopy();
    RestoreWindow& w = h.open();
    // Empty until the first question of a restore. The handler also uses it as a flag, so the
    // later offer, asked when the lock may be free, doesn't overwrite the result.
    std::optional<ProgramLock::State> vardelDuringQuestion;
    h.platform.onQuestion = [&](const QString&) {
        if (vardelDuringQuestion)
            return; // the offer to start Vardel, after the restore
        w.checkVardel();
        QTest::qWait(1100); // the window's own checks, twice
        ProgramLock vardel(h.platform.folder);
        // A second lock object meets the window's lock as another program would, though both live
        // in this process.
        vardelDuringQuestion = vardel.take();
    };
    h.platform.yesNoAnswers = {true, false};
    w.restoreChosenCopy();
    EXPECT_EQ(vardelDuringQuestion, ProgramLock::State::HeldByAnother);
    // The window must not take its own lock for a running Vardel.
    EXPECT_FALSE(w.vardelRunning());
    EXPECT_EQ(readFileBytes(h.path(QStringLiteral("dane.ekd"))), h.older);
    ProgramLock after(h.platform.folder);
    EXPECT_EQ(after.take(), ProgramLock::State::Taken);
    // Without this the test itself would hold the lock, and the next restore would be refused
    // before its question.
    after.release();

    // A restore the pupil turns down lets the lock go too.
    vardelDuringQuestion.reset();
    // The result was emptied first; otherwise the handler would return early and the value left
    // from the first restore would pass the check below.
    h.platform.yesNoAnswers = {false};
    w.restoreChosenCopy();
    EXPECT_EQ(vardelDuringQuestion, ProgramLock::State::HeldByAnother);
    EXPECT_EQ(after.take(), ProgramLock::State::Taken);
}

// A lock of another computer's Vardel: no restore, and the window names that computer.
TEST(RestoreWindow, ALockOfAnotherComputerIsNamed) {
    RestoreHarness h;
    h.layDiaryAndCopy();
    // The third line is the computer's name, which the status text repeats in brackets. As it
    // isn't this computer, the process can't be looked up here, and the lock counts as held.
    writeFileBytes(ProgramLock::fileName(h.platform.folder),
                   "4242\nVardel\ninny-komputer\n0123456789abcdef0123456789abcdef\nboot\n");
    RestoreWindow& w = h.open();
    EXPECT_TRUE(w.vardelRunning());
    EXPECT_FALSE(w.Restore->isEnabled());
    EXPECT_EQ(w.Status->text(),
              QStringLiteral("Dziennik zajmuje program Vardel na innym komputerze (inny-komputer)."));
}
