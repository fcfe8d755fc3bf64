#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "app/CommandLine.h"
#include "app/RemindCommand.h"
#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatStyle.h"
#include "platform/AutostartEntry.h"
#include "platform/DataFiles.h"
#include "platform/DesktopNotifier.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

namespace {

// Today is Friday 5 March 2004: a test and a quiz today, a test on Monday, one on Tuesday.
const QByteArray Diary = diaryOf(
    {{"2004-03-05", {}, "Fizyka", "Chemia"}, {"2004-03-09", {}, "Biologia"}, {"2004-03-08", {}, "Historia"}});

// The session's autostart folder in a temporary folder while the test runs.
class ConfigHome {
public:
    ConfigHome() : m_before(qgetenv("XDG_CONFIG_HOME")) {
        // Open to the user "nobody", as whom a write-protection test acts when it runs as root.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    }
    ~ConfigHome() {
        if (m_before.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_before);
    }
    QString autostart() const { return m_dir.path() + QStringLiteral("/autostart"); }
    QString entryFile() const { return autostart() + QStringLiteral("/vardel-przypomnienie.desktop"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

struct RemindBoxHarness : StatsWindowHarness {
    RemindBoxHarness() : StatsWindowHarness(Diary) {}
    ConfigHome config;
    FlatCheckBox* box() const { return upcomingTestsWindow->reminderBox; }
    // The box's state as the window shows it when opened now.
    bool shownTicked() {
        bool ticked = false;
        whileOpen("FlatButton32", [&](QDialog&) { ticked = box()->isChecked(); });
        return ticked;
    }
    void click() { QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(40, 8)); }
    // The entry the window writes: it starts Vardel of the program folder, whichever program shows
    // the window.
    AutostartEntry ours() const {
        return AutostartEntry::ofProgram(DataFiles::vardelPath(platform.programFolder()));
    }
};

} // namespace

TEST(RemindBox, SitsBelowTheListInTheWindowsLook) {
    RemindBoxHarness h;
    h.whileOpen("FlatButton32", [&](QDialog& window) {
        FlatCheckBox* box = h.box();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("Przypominaj po zalogowaniu"));
        EXPECT_FALSE(box->toolTip().isEmpty());
        const QRect list = h.upcomingTestsWindow->testsTable->geometry();
        EXPECT_GT(box->geometry().top(), list.bottom());
        // Nothing below the list is crowded: the hint and the close button come after the box.
        for (QWidget* below : {static_cast<QWidget*>(h.upcomingTestsWindow->hintLabel),
                               static_cast<QWidget*>(h.upcomingTestsWindow->closeButton)}) {
            EXPECT_FALSE(below->geometry().intersects(box->geometry())) << below->objectName().toStdString();
            EXPECT_TRUE(window.rect().contains(below->geometry())) << below->objectName().toStdString();
        }
        EXPECT_EQ(box->borderColor(), FlatStyle::TitleBlue); // a mark seen on the white window
    });
}

TEST(RemindBox, ShowsAtEveryShowingWhetherTheEntryStartsThisProgram) {
    RemindBoxHarness h;
    const AutostartEntry ours = h.ours();
    ASSERT_EQ(ours.file(), h.config.entryFile());
    EXPECT_FALSE(h.shownTicked());
    ours.write();
    EXPECT_TRUE(h.shownTicked());
    AutostartEntry(ours.file(), QStringLiteral("/opt/inny/Vardel")).write();
    EXPECT_FALSE(h.shownTicked());
    ours.write();
    EXPECT_TRUE(h.shownTicked());
    QFile::remove(ours.file());
    EXPECT_FALSE(h.shownTicked());
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

TEST(RemindBox, TickingWritesTheEntryAndClearingRemovesIt) {
    RemindBoxHarness h;
    const QStringList before = h.folderListing();
    const QByteArray diary = readFileBytes(h.diaryPath());
    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.click();
        EXPECT_TRUE(h.box()->isChecked());
        EXPECT_EQ(readFileBytes(h.config.entryFile()), h.ours().text());
        h.click();
        EXPECT_FALSE(h.box()->isChecked());
        EXPECT_FALSE(QFile::exists(h.config.entryFile()));
        QTest::keyClick(h.box(), Qt::Key_Space); // by the keyboard as well
        EXPECT_TRUE(h.ours().pointsHere());
    });
    EXPECT_TRUE(h.shownTicked());
    EXPECT_TRUE(h.platform.errors.isEmpty());
    // The program's own files are not touched.
    EXPECT_EQ(h.folderListing(), before);
    EXPECT_EQ(readFileBytes(h.diaryPath()), diary);
}

TEST(RemindBox, AFailureShowsTheErrorBoxAndTheBoxTheRealState) {
    RemindBoxHarness h;
    writeFileBytes(h.config.autostart(), "a file where the folder goes");
    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.click();
        EXPECT_FALSE(h.box()->isChecked());
    });
    // The system's reasons in the pupil's words.
    ASSERT_EQ(h.platform.errors.size(), 1);
    EXPECT_EQ(h.platform.errors[0], h.config.autostart() + QStringLiteral(": To nie jest folder"));
    EXPECT_EQ(readFileBytes(h.config.autostart()), "a file where the folder goes");

    QFile::remove(h.config.autostart());
    h.ours().write();
    h.whileOpen("FlatButton32", [&](QDialog&) {
        WriteProtection fixedFolder(h.config.entryFile(), WriteProtection::Folder);
        h.click();
        EXPECT_TRUE(h.box()->isChecked());
    });
    ASSERT_EQ(h.platform.errors.size(), 2);
    EXPECT_EQ(h.platform.errors[1], QStringLiteral("vardel-przypomnienie.desktop: Brak uprawnień"));
    EXPECT_TRUE(h.ours().pointsHere());
}

// A program folder whose path holds a line break or another control character can have no valid
// autostart entry: the box says why, stays clear, and nothing is written.
TEST(RemindBox, AProgramPathNoEntryCanHoldIsRefusedWithTheReasonAndTheBoxStaysClear) {
    RemindBoxHarness h;
    const struct {
        const char* program;
        const char* reason;
    } cases[] = {
        {"/home/zosia/Moje\nprogramy/Vardel", "znak nowego wiersza"},
        {"/home/zosia/Moje\tprogramy/Vardel", "znak tabulacji"},
        {"/home/zosia/Moje programy\r/Vardel", "znak powrotu karetki"},
        {"/home/zosia/\x01/Vardel", "niewidoczny znak sterujący (kod 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        h.platform.errors.clear();
        h.upcomingTestsWindow->programPath = QString::fromUtf8(c.program);
        h.whileOpen("FlatButton32", [&](QDialog&) {
            EXPECT_FALSE(h.box()->isChecked());
            h.click();
            EXPECT_FALSE(h.box()->isChecked());
        });
        ASSERT_EQ(h.platform.errors.size(), 1);
        EXPECT_TRUE(h.platform.errors[0].startsWith(
            QStringLiteral("Vardel nie może przypominać po zalogowaniu: ścieżka programu zawiera ") +
            QString::fromUtf8(c.reason) + QLatin1Char(',')))
            << h.platform.errors[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(h.config.autostart()));
        EXPECT_FALSE(h.shownTicked());
    }
    // The same window takes a path of the usual kind.
    h.platform.errors.clear();
    h.upcomingTestsWindow->programPath = QStringLiteral("/home/zosia/Moje programy/Vardel");
    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.click();
        EXPECT_TRUE(h.box()->isChecked());
    });
    EXPECT_TRUE(h.platform.errors.isEmpty());
    EXPECT_TRUE(AutostartEntry::ofProgram(QStringLiteral("/home/zosia/Moje programy/Vardel")).pointsHere());
}

// `Vardel --remind` runs without the window: what is typed on screen and not stored is not seen.
TEST(RemindBox, TheReminderReadsTheStoredDiaryNotTheEntryOnScreen) {
    StatsWindowHarness h(Diary);
    // Today's quiz, typed, not stored.
    h.form->entryEditor().quizFields()[0]->setText(QStringLiteral("Muzyka"));
    const ProgramPlace place{h.platform.programFolder(), QString(), h.platform.regionalSettings()};
    const RemindResult found = findReminders(place, h.platform.today());
    EXPECT_EQ(found.status, ExitDone);
    EXPECT_EQ(found.lines, strings({"Dziś: sprawdzian – Fizyka", "Dziś: kartkówka – Chemia",
                                    "Poniedziałek: sprawdzian – Historia"}));
}
