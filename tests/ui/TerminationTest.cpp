#include <algorithm>
#include <csignal>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "platform/TerminationWatcher.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

QString storedTestSubject(const QString& diaryPath) {
    const QByteArray bytes = readFileBytes(diaryPath);
    if (bytes.size() != TDiaryEntry::Size)
        return QStringLiteral("<%1 bytes>").arg(bytes.size());
    TDiaryEntry entry;
    std::copy(bytes.begin(), bytes.end(), entry.bytes.begin());
    return entry.text(DiaryField::EntryDate) + QLatin1Char(' ') + entry.text(DiaryField::TestSubject);
}

// What the program does on a termination request: the close step of "Koniec".
void closeLikeTheProgram(TForm1& form, int& closed) {
    if (form.closeForTermination())
        ++closed;
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

TForm1& startQuietly(MainWindowHarness& h) {
    h.prepareQuietStart();
    return h.start();
}

// The program's windows on a quiet folder, which run the close step of "Koniec" on a termination
// request; closed counts the close steps that ended the program.
class ProgramTermination : public ::testing::Test {
protected:
    MainWindowHarness h;
    TForm1& form = startQuietly(h);
    int closed = 0;
    TerminationWatcher watcher{[this] { closeLikeTheProgram(form, closed); }};
};

} // namespace

TEST_P(TerminationSignal, ReachesTheEventLoopOnce) {
    int calls = 0;
    TerminationWatcher watcher([&calls] { ++calls; });
    std::raise(GetParam());
    EXPECT_EQ(calls, 0); // never from inside the signal handler
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    std::raise(GetParam());
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Termination, TerminationSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST(Termination, ARequestWhileTheCloseStepRunsIsDropped) {
    int calls = 0;
    bool repeatTaken = false;
    TerminationWatcher watcher([&] {
        ++calls;
        std::raise(SIGTERM); // as if the desktop repeated its request while an error box is up
        // The box's own event loop takes the repeated request.
        repeatTaken = QTest::qWaitFor([] { return !TerminationWatcher::requestWaiting(); });
    });
    std::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    EXPECT_TRUE(repeatTaken);
    // A second call that must not come can only be watched for a while: a short bounded wait.
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProgramTermination, StoresTheEntryOnScreenAndTheNotesPad) {
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Historia"));
    QTest::keyClicks(form.notesPad().field(), QStringLiteral("zeszyt"));

    std::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(storedTestSubject(h.diaryPath()), QStringLiteral("2004-03-05 Historia"));
    EXPECT_EQ(readFileBytes(h.notesPath()), QByteArray("zeszyt"));
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

TEST_F(ProgramTermination, AFailedStoreIsReportedKeepsTheFileAndALaterRequestStores) {
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Fizyka"));
    const QByteArray before = readFileBytes(h.diaryPath());
    const QStringList filesBefore = QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden);
    {
        FileSizeLimit limit(100); // the new diary stops growing inside its record
        std::raise(SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.platform.errors.size() == 1; }));
    }
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(readFileBytes(h.diaryPath()), before);
    EXPECT_EQ(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden),
              filesBefore); // no temporary file left

    std::raise(SIGHUP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }));
    EXPECT_EQ(storedTestSubject(h.diaryPath()), QStringLiteral("2004-03-05 Fizyka"));
}

// "Koniec" fails to store; while its error box is up the desktop asks the program to end. The request
// finds a close step under way: the program goes on, the window stays open with the entry, and a
// later "Koniec" with the cause gone stores.
TEST_F(ProgramTermination, ARequestDuringAFailedClosesErrorBoxDoesNotEndTheProgram) {
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Chemia"));
    ASSERT_TRUE(QFile::remove(h.notesPath()));
    ASSERT_TRUE(QDir(h.folder.path()).mkdir(QStringLiteral("Notatki.ekd"))); // the notes cannot be stored
    bool requestTaken = false;
    h.platform.onError = [&](const QString&) {
        std::raise(SIGTERM);
        // The error box's own event loop takes the request.
        requestTaken = QTest::qWaitFor([] { return !TerminationWatcher::requestWaiting(); });
    };
    EXPECT_FALSE(form.close()); // "Koniec"
    h.platform.onError = nullptr;
    EXPECT_TRUE(requestTaken);
    // A close that must not come can only be watched for a while: a short bounded wait.
    QTest::qWait(50);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.entryEditor().testField()->text(), QStringLiteral("Chemia"));
    ASSERT_EQ(h.platform.errors.size(), 1);
    EXPECT_TRUE(h.platform.errors[0].startsWith(QStringLiteral("Notatki.ekd: ")));

    ASSERT_TRUE(QDir(h.notesPath()).removeRecursively());
    EXPECT_TRUE(form.close());
    EXPECT_EQ(storedTestSubject(h.diaryPath()), QStringLiteral("2004-03-05 Chemia"));
    EXPECT_TRUE(QFileInfo(h.notesPath()).isFile());
}

// A request that comes while a sub-menu slides open (the window handles nothing else meanwhile) stops
// the opening where it is; the close step then runs and stores the entry.
TEST_F(ProgramTermination, ARequestWhileASubMenuOpensStopsItAndTheCloseStepRuns) {
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Biologia"));
    form.sidePanel().setMotion({form.sidePanel().motion().animation, 1000});
    h.platform.onDesktopCall = [&] {
        if (h.platform.pauses.size() == 3)
            std::raise(SIGTERM);
    };
    form.sidePanel().open(SidePanel::Kopia); // "Kopia zapasowa"
    h.platform.onDesktopCall = nullptr;
    EXPECT_EQ(h.platform.pauses.size(), 3);
    EXPECT_LT(h.menu("KopiaMenu")->height(), 39);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }));
    EXPECT_EQ(storedTestSubject(h.diaryPath()), QStringLiteral("2004-03-05 Biologia"));
}
