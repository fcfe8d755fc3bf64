#include <algorithm>
#include <csignal>

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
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
    if (form.close())
        ++closed;
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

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
    TerminationWatcher watcher([&calls] {
        ++calls;
        std::raise(SIGTERM); // as if the desktop repeated its request while an error box is up
        QTest::qWait(50);
    });
    std::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
}

TEST(Termination, StoresTheEntryOnScreenAndTheNotesPad) {
    MainWindowHarness h;
    h.prepareQuietStart();
    TForm1& form = h.start();
    int closed = 0;
    TerminationWatcher watcher([&] { closeLikeTheProgram(form, closed); });
    QTest::keyClicks(form.Combobox1, QStringLiteral("Historia"));
    QTest::keyClicks(form.editor, QStringLiteral("zeszyt"));

    std::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(storedTestSubject(h.diaryPath()), QStringLiteral("2004-03-05 Historia"));
    EXPECT_EQ(readFileBytes(h.notesPath()), QByteArray("zeszyt"));
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

TEST(Termination, AFailedStoreIsReportedKeepsTheFileAndALaterRequestStores) {
    MainWindowHarness h;
    h.prepareQuietStart();
    TForm1& form = h.start();
    int closed = 0;
    TerminationWatcher watcher([&] { closeLikeTheProgram(form, closed); });
    QTest::keyClicks(form.Combobox1, QStringLiteral("Fizyka"));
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
