/*
 * Checks who may use the program folder. A lock file names the process, program, computer and boot
 * that hold the folder, and claiming the folder either takes the lock, refuses with a message or
 * asks the pupil, depending on what that file says. The fake platform supplies the answers and
 * records messages and questions. A folder whose name is not valid UTF-8 is refused before the
 * lock is tried.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "fakes/FakePlatform.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramLock.h"
#include "support/TestFiles.h"

namespace {

// A lock as another computer's Vardel leaves it: process number, program, computer, computer id.
const QByteArray OtherComputersLock = "4242\nVardel\ninny-komputer\n0123456789abcdef0123456789abcdef\nboot\n";

} // namespace

TEST(ProgramLock, ALockOfAnotherComputerIsNamedAndTakenOverOnlyWhenThePupilAgrees) {
    for (const bool startAnyway : {false, true}) {
        SCOPED_TRACE(startAnyway);
        QTemporaryDir dir;
        FakePlatform platform(dir.path());
        const QString lockFile = ProgramLock::fileName(platform.folder);
        writeFileBytes(lockFile, OtherComputersLock);
        // The only answer prepared, for the one question that is expected.
        platform.yesNoAnswers = {startAnyway};

        ProgramLock lock(platform.folder);
        EXPECT_EQ(claimProgramFolder(platform, lock), startAnyway);
        // Must hold before questions[0] is read below.
        ASSERT_EQ(platform.questions.size(), 1);
        EXPECT_TRUE(platform.questions[0].contains(QStringLiteral("na innym komputerze (inny-komputer)")));
        EXPECT_TRUE(platform.messages.isEmpty());
        EXPECT_EQ(lock.isTaken(), startAnyway);
        if (startAnyway)
            EXPECT_TRUE(
                readFileBytes(lockFile).startsWith(QByteArray::number(qint64(getpid())).append('\n')));
        else
            EXPECT_EQ(readFileBytes(lockFile), OtherComputersLock);
    }
}

TEST(ProgramLock, ALockOfThisComputerIsRefusedWhileItsProgramRunsAndTakenOverWhenItHasEnded) {
    QTemporaryDir dir;
    FakePlatform platform(dir.path());
    {
        ProgramLock running(platform.folder);
        ASSERT_EQ(running.take(), ProgramLock::State::Taken);
        // A second lock object on the same folder plays the second program; it is refused although
        // both belong to this process.
        ProgramLock second(platform.folder);
        EXPECT_FALSE(claimProgramFolder(platform, second));
        EXPECT_EQ(platform.messages, QStringList{QStringLiteral("Program Vardel jest już uruchomiony.\r\n"
                                                                "Korzystaj z jego otwartego okna.")});
    }
    // A Vardel of this computer that crashed: its process is gone.
    const pid_t ended = fork();
    // The child leaves through _exit, so it runs no exit handlers and none of the remaining tests.
    if (ended == 0)
        _exit(0);
    // A failed fork gives -1, which waitpid would take to mean any child.
    ASSERT_GT(ended, 0);
    // Until the child is waited for, its process number still exists and it could pass for a
    // running program.
    waitpid(ended, nullptr, 0);
    // Computer, computer id and boot id are the real ones, so the ended process is all that tells
    // this lock from a live one. It is therefore taken over without a question.
    writeFileBytes(ProgramLock::fileName(platform.folder),
                   QByteArray::number(qint64(ended)) + "\nVardel\n" + QSysInfo::machineHostName().toUtf8() +
                       "\n" + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
    ProgramLock lock(platform.folder);
    EXPECT_TRUE(claimProgramFolder(platform, lock));
    EXPECT_TRUE(lock.isTaken());
    EXPECT_TRUE(platform.questions.isEmpty());
}

TEST(ProgramLock, AHoldReleasesOnlyWhatItTook) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ProgramLock lock(folder);
    {
        // The hold takes the free lock when it is made and gives it back at the end of the scope.
        const ProgramLock::Hold hold(lock);
        EXPECT_FALSE(hold.heldByAnother());
        EXPECT_TRUE(lock.isTaken());
    }
    EXPECT_FALSE(lock.isTaken());

    ASSERT_EQ(lock.take(), ProgramLock::State::Taken);
    { const ProgramLock::Hold probe(lock); }
    EXPECT_TRUE(lock.isTaken()); // held before the probe: still held after it
    // Another lock object on the same folder, so its hold finds the folder taken by the first.
    ProgramLock other(folder);
    const ProgramLock::Hold refused(other);
    EXPECT_TRUE(refused.heldByAnother());
}

TEST(ProgramFolder, AFolderNameThatIsNotUtf8IsRefusedBeforeAnyFileIsTouched) {
    // Folder names are raw bytes, since the point is names that do not decode. In the bad ones
    // 0xA3, 0xB9 and 0x9C are read as Windows-1250, so the message can still show Ł, ą and ś.
    const struct {
        QByteArray folder;
        bool usable;
        QString named; // how the message names the folder
    } cases[] = {
        {"/home/ola/Dziennik", true, {}},
        {"/home/ola/Dziennik \xc5\x81ukasza", true, {}}, // "Łukasza" in UTF-8
        {"/home/ola/Dziennik \xa3ukasza", false, QStringLiteral("/home/ola/Dziennik Łukasza")},
        {"/home/ola/Pobrane/\xb9\x9c/program", false, QStringLiteral("/home/ola/Pobrane/ąś/program")},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const QString problem = programFolderProblem(c.folder);
        EXPECT_EQ(problem.isEmpty(), c.usable);
        // The empty folder name is refused too, but no wording is expected for it.
        if (!c.named.isEmpty()) {
            EXPECT_TRUE(problem.contains(c.named)) << problem.toStdString();
            EXPECT_TRUE(problem.contains(QStringLiteral("UTF-8")));
        }
    }

    QTemporaryDir dir;
    FakePlatform platform(dir.path());
    platform.folderProblem = programFolderProblem("/home/ola/Dziennik \xa3ukasza");
    ProgramLock lock(platform.folder);
    EXPECT_FALSE(claimProgramFolder(platform, lock));
    EXPECT_EQ(platform.messages, QStringList{platform.folderProblem});
    EXPECT_FALSE(lock.isTaken());
    // Hidden files are listed as well, so a lock file with a leading dot would not be missed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
