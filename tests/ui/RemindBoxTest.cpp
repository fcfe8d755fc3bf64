#include <gtest/gtest.h>

#include <functional>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "app/CommandLine.h"
#include "app/RemindCommand.h"
#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatStyle.h"
#include "diary/Reminders.h"
#include "platform/DataFiles.h"
#include "platform/DesktopNotifier.h"
#include "platform/ReminderSetup.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

namespace {

// Today is Friday 5 March 2004: a test and a quiz today, a test on Monday, one on Tuesday.
const QByteArray Diary = diaryOf(
    {{"2004-03-05", {}, "Fizyka", "Chemia"}, {"2004-03-09", {}, "Biologia"}, {"2004-03-08", {}, "Historia"}});

// The user's configuration folder (the session's autostart folder, the user manager's unit folder) in
// a temporary folder while the test runs.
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
    QString path() const { return m_dir.path(); }
    QString autostart() const { return m_dir.path() + QStringLiteral("/autostart"); }
    QString entryFile() const { return autostart() + QStringLiteral("/vardel-przypomnienie.desktop"); }
    QString units() const { return m_dir.path() + QStringLiteral("/systemd/user"); }
    QString serviceFile() const { return units() + QStringLiteral("/vardel-przypomnienie.service"); }
    QString timerFile() const { return units() + QStringLiteral("/vardel-przypomnienie.timer"); }
    QString wantsLink() const {
        return units() + QStringLiteral("/timers.target.wants/vardel-przypomnienie.timer");
    }
    // Which of the four files the reminder consists of are there (a link counted as itself).
    QStringList present() const {
        QStringList found;
        for (const QString& file : {entryFile(), serviceFile(), timerFile(), wantsLink()})
            if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
                found << QFileInfo(file).fileName() +
                             (QFileInfo(file).isSymLink() ? QStringLiteral(" (link)") : QString());
        return found;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

const QStringList AllFour = {
    QStringLiteral("vardel-przypomnienie.desktop"), QStringLiteral("vardel-przypomnienie.service"),
    QStringLiteral("vardel-przypomnienie.timer"), QStringLiteral("vardel-przypomnienie.timer (link)")};

struct RemindBoxHarness : StatsWindowHarness {
    RemindBoxHarness() : StatsWindowHarness(Diary) {
        upcomingTestsWindow->tellUserManager = [this](const QList<QStringList>& commands) {
            for (const QStringList& command : commands)
                told << command.join(QLatin1Char(' '));
        };
    }
    ConfigHome config;
    QStringList told; // the systemctl --user commands, one "verb unit" each
    FlatCheckBox* box() const { return upcomingTestsWindow->reminderBox; }
    QSpinBox* hourBox() const { return upcomingTestsWindow->eveningHourBox; }
    // The box's state as the window shows it when opened now.
    bool shownTicked() {
        bool ticked = false;
        whileOpen("FlatButton32", [&](QDialog&) { ticked = box()->isChecked(); });
        return ticked;
    }
    QString shownHour() {
        QString hour;
        whileOpen("FlatButton32", [&](QDialog&) { hour = hourBox()->text(); });
        return hour;
    }
    void click() { QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(40, 8)); }
    QString program() const { return DataFiles::vardelPath(platform.programFolder()); }
    // What the window writes at `hour`: it starts Vardel of the program folder, whichever program
    // shows the window.
    ReminderSetup ours(int hour = 18) const { return ReminderSetup::ofProgram(program(), hour); }
    QString settingsFile() const { return DataFiles::settingsPath(platform.programFolder()); }
};

} // namespace

TEST(RemindBox, SitsBelowTheListInTheWindowsLookWithTheHourBesideIt) {
    RemindBoxHarness h;
    h.whileOpen("FlatButton32", [&](QDialog& window) {
        FlatCheckBox* box = h.box();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("Przypominaj po zalogowaniu i wieczorem"));
        EXPECT_FALSE(box->toolTip().isEmpty());
        const QRect list = h.upcomingTestsWindow->testsTable->geometry();
        EXPECT_GT(box->geometry().top(), list.bottom());
        QLabel* label = h.upcomingTestsWindow->eveningHourLabel;
        EXPECT_EQ(label->text(), QStringLiteral("Godzina przypomnienia wieczorem:"));
        EXPECT_EQ(label->buddy(), h.hourBox());
        EXPECT_EQ(h.hourBox()->accessibleName(), QStringLiteral("Godzina przypomnienia wieczorem"));
        EXPECT_GT(h.hourBox()->geometry().left(), label->geometry().right()); // the box after its label
        // 12:00 to 23:00, 18:00 before the pupil chooses.
        EXPECT_EQ(h.hourBox()->minimum(), 12);
        EXPECT_EQ(h.hourBox()->maximum(), 23);
        EXPECT_EQ(h.hourBox()->text(), QStringLiteral("18:00"));
        // Nothing below the list is crowded: the hour's row under the box, then the hint and the close
        // button, all inside the window.
        const QList<QWidget*> rows = {box, label, h.hourBox(), h.upcomingTestsWindow->hintLabel,
                                      h.upcomingTestsWindow->closeButton};
        for (QWidget* one : rows) {
            EXPECT_TRUE(window.rect().contains(one->geometry())) << one->objectName().toStdString();
            for (QWidget* other : rows) {
                if (other != one) {
                    EXPECT_FALSE(one->geometry().intersects(other->geometry()))
                        << one->objectName().toStdString() << " " << other->objectName().toStdString();
                }
            }
        }
        EXPECT_GT(h.hourBox()->geometry().top(), box->geometry().bottom());
        EXPECT_EQ(box->borderColor(), FlatStyle::TitleBlue); // a mark seen on the white window
    });
}

// The box is ticked only when the reminder is on both ways for this program: an entry left by an
// earlier Vardel without the timer, or units of another program, leave it clear.
TEST(RemindBox, ShowsAtEveryShowingWhetherBothStartThisProgram) {
    RemindBoxHarness h;
    const ReminderSetup ours = h.ours();
    ASSERT_EQ(ours.entry().file(), h.config.entryFile());
    ASSERT_EQ(ours.timer().timerFile(), h.config.timerFile());
    const ReminderSetup another = ReminderSetup::ofProgram(QStringLiteral("/opt/inny/Vardel"), 18);
    const struct {
        const char* what;
        std::function<void()> lay;
        bool ticked;
    } cases[] = {
        {"nothing", [] {}, false},
        {"the entry alone", [&] { ours.entry().write(); }, false},
        {"the timer alone", [&] { ours.timer().write(); }, false},
        {"both", [&] { ours.switchOn(); }, true},
        {"both, the timer at another hour", [&] { h.ours(21).switchOn(); }, true},
        {"another program's", [&] { another.switchOn(); }, false},
        {"ours with another's service",
         [&] {
             ours.switchOn();
             another.timer().write();
         },
         false},
        {"both without the link",
         [&] {
             ours.switchOn();
             QFile::remove(h.config.wantsLink());
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ours.switchOff();
        c.lay();
        EXPECT_EQ(h.shownTicked(), c.ticked);
    }
    EXPECT_TRUE(h.platform.errors.isEmpty());
    EXPECT_TRUE(h.told.isEmpty()); // showing tells the user manager nothing
}

TEST(RemindBox, TickingWritesTheEntryTheUnitsAndTheLinkAndClearingRemovesThem) {
    RemindBoxHarness h;
    const QStringList before = h.folderListing();
    const QByteArray diary = readFileBytes(h.diaryPath());
    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.click();
        EXPECT_TRUE(h.box()->isChecked());
        EXPECT_EQ(h.config.present(), AllFour);
        EXPECT_EQ(readFileBytes(h.config.entryFile()), h.ours().entry().text());
        EXPECT_EQ(readFileBytes(h.config.serviceFile()), h.ours().timer().serviceText());
        EXPECT_EQ(readFileBytes(h.config.timerFile()), h.ours().timer().timerText());
        EXPECT_TRUE(readFileBytes(h.config.timerFile()).contains("\nOnCalendar=*-*-* 18:00:00\n"));
        EXPECT_EQ(QFileInfo(h.config.wantsLink()).symLinkTarget(), h.config.timerFile());
        EXPECT_EQ(h.told, strings({"daemon-reload", "start vardel-przypomnienie.timer"}));
        h.told.clear();
        h.click();
        EXPECT_FALSE(h.box()->isChecked());
        EXPECT_EQ(h.config.present(), QStringList());
        EXPECT_EQ(h.told, strings({"stop vardel-przypomnienie.timer", "daemon-reload"}));
        QTest::keyClick(h.box(), Qt::Key_Space); // by the keyboard as well
        EXPECT_TRUE(h.ours().isOn());
    });
    EXPECT_TRUE(h.shownTicked());
    EXPECT_TRUE(h.platform.errors.isEmpty());
    // The program's own files are not touched.
    EXPECT_EQ(h.folderListing(), before);
    EXPECT_EQ(readFileBytes(h.diaryPath()), diary);
}

// A write that fails leaves the reminder off, whatever of it was written before; a removal that fails
// leaves it on. The box shows it, the error box says why, and the user manager hears nothing.
TEST(RemindBox, AFailureShowsTheErrorBoxAndTheReminderStaysWholeOnOrOff) {
    RemindBoxHarness h;
    const struct {
        const char* what;
        QString fileInTheWay; // a file where a folder goes
        QString said;
    } writes[] = {
        {"no autostart folder", h.config.autostart(),
         h.config.autostart() + QStringLiteral(": To nie jest folder")},
        {"no unit folder", h.config.units(),
         h.config.units() + QStringLiteral("/timers.target.wants: To nie jest folder")},
    };
    for (const auto& c : writes) {
        SCOPED_TRACE(c.what);
        h.platform.errors.clear();
        QDir(c.fileInTheWay).removeRecursively(); // a folder an earlier case made
        QDir().mkpath(QFileInfo(c.fileInTheWay).absolutePath());
        writeFileBytes(c.fileInTheWay, "a file where the folder goes");
        h.whileOpen("FlatButton32", [&](QDialog&) {
            h.click();
            EXPECT_FALSE(h.box()->isChecked());
        });
        EXPECT_EQ(h.platform.errors, QStringList{c.said});
        EXPECT_EQ(h.config.present(), QStringList());
        EXPECT_EQ(readFileBytes(c.fileInTheWay), "a file where the folder goes");
        QFile::remove(c.fileInTheWay);
    }

    const struct {
        const char* what;
        QString folder; // the folder that is write-protected
        QString said;
    } removals[] = {
        {"the autostart folder", h.config.entryFile(),
         QStringLiteral("vardel-przypomnienie.desktop: Brak uprawnień")},
        {"the timer's link's folder", h.config.wantsLink(),
         QStringLiteral("vardel-przypomnienie.timer: Brak uprawnień")},
    };
    for (const auto& c : removals) {
        SCOPED_TRACE(c.what);
        h.platform.errors.clear();
        h.ours().switchOn();
        // The other folders open to "nobody", as whom the test acts when it runs as root.
        for (const QString& folder : QStringList{h.config.autostart(), h.config.units(),
                                                 h.config.units() + QStringLiteral("/timers.target.wants")})
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
        h.whileOpen("FlatButton32", [&](QDialog&) {
            WriteProtection fixedFolder(c.folder, WriteProtection::Folder);
            h.click();
            EXPECT_TRUE(h.box()->isChecked());
        });
        EXPECT_EQ(h.platform.errors, QStringList{c.said});
        EXPECT_TRUE(h.ours().isOn());
        EXPECT_EQ(h.config.present(), AllFour);
    }
    EXPECT_TRUE(h.told.isEmpty());
}

// A program folder whose path holds a line break or another control character can have no valid
// autostart entry, and one with a quotation mark, an apostrophe or a backslash no systemd command: the
// box says why, stays clear, and nothing is written.
TEST(RemindBox, AProgramPathEitherCannotHoldIsRefusedWithTheReasonAndTheBoxStaysClear) {
    RemindBoxHarness h;
    const struct {
        const char* program;
        const char* said; // how the message begins
    } cases[] = {
        {"/home/zosia/Moje\nprogramy/Vardel",
         "po zalogowaniu: ścieżka programu zawiera znak nowego wiersza,"},
        {"/home/zosia/Moje\tprogramy/Vardel", "po zalogowaniu: ścieżka programu zawiera znak tabulacji,"},
        {"/home/zosia/Moje programy\r/Vardel",
         "po zalogowaniu: ścieżka programu zawiera znak powrotu karetki,"},
        {"/home/zosia/\x01/Vardel",
         "po zalogowaniu: ścieżka programu zawiera niewidoczny znak sterujący (kod 1),"},
        {"/home/zosia/\"Moje\"/Vardel", "wieczorem: ścieżka programu zawiera cudzysłów („\"”), którego nie "
                                        "może zawierać polecenie usługi systemd:"},
        {"/home/zosia/Zosi's/Vardel", "wieczorem: ścieżka programu zawiera apostrof („'”),"},
        {"/home/zosia/a\\b/Vardel", "wieczorem: ścieżka programu zawiera ukośnik wsteczny („\\”),"},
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
        EXPECT_TRUE(h.platform.errors[0].startsWith(QStringLiteral("Vardel nie może przypominać ") +
                                                    QString::fromUtf8(c.said)))
            << h.platform.errors[0].toStdString();
        EXPECT_TRUE(QDir(h.config.path()).isEmpty()); // not even a folder
        EXPECT_FALSE(h.shownTicked());
    }
    EXPECT_TRUE(h.told.isEmpty());
    // The same window takes a path of the usual kind, blanks, a percent sign and a dollar in it.
    h.platform.errors.clear();
    const QString usual = QStringLiteral("/home/zosia/Moje programy/100% $HOME/Vardel");
    h.upcomingTestsWindow->programPath = usual;
    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.click();
        EXPECT_TRUE(h.box()->isChecked());
    });
    EXPECT_TRUE(h.platform.errors.isEmpty());
    EXPECT_TRUE(ReminderSetup::ofProgram(usual, 18).isOn());
}

// The hour is stored in the settings file as chosen, shown at the next showing, and with the reminder
// on the timer follows it at once.
TEST(RemindBox, TheHourChosenIsStoredAndTheTimerFollowsIt) {
    RemindBoxHarness h;
    const QByteArray settingsBefore = readFileBytes(h.settingsFile());
    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.hourBox()->setFocus();
        QTest::keyClick(h.hourBox(), Qt::Key_Up); // 19:00, by the keyboard
        QTest::keyClick(h.hourBox(), Qt::Key_Up); // 20:00
    });
    EXPECT_EQ(Reminders::eveningHour(h.settingsFile()), 20);
    EXPECT_TRUE(readFileBytes(h.settingsFile()).startsWith(settingsBefore)); // the other values as they were
    EXPECT_EQ(h.config.present(), QStringList()); // the reminder off: no timer written
    EXPECT_TRUE(h.told.isEmpty());
    EXPECT_EQ(h.shownHour(), QStringLiteral("20:00"));

    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.click(); // on, at 20:00
        EXPECT_TRUE(readFileBytes(h.config.timerFile()).contains("\nOnCalendar=*-*-* 20:00:00\n"));
        h.told.clear();
        h.hourBox()->setFocus();
        QTest::keyClick(h.hourBox(), Qt::Key_Down); // 19:00
        EXPECT_TRUE(h.box()->isChecked());
    });
    EXPECT_EQ(readFileBytes(h.config.timerFile()), h.ours(19).timer().timerText());
    EXPECT_EQ(h.told, strings({"daemon-reload", "restart vardel-przypomnienie.timer"}));
    EXPECT_EQ(Reminders::eveningHour(h.settingsFile()), 19);
    EXPECT_EQ(h.shownHour(), QStringLiteral("19:00"));
    EXPECT_TRUE(h.shownTicked());

    // A settings file that cannot be written: the error box, and the timer stays at its hour.
    h.told.clear();
    h.whileOpen("FlatButton32", [&](QDialog&) {
        WriteProtection fixedFile(h.settingsFile(), WriteProtection::File);
        h.hourBox()->setFocus();
        QTest::keyClick(h.hourBox(), Qt::Key_Up);
        EXPECT_EQ(h.hourBox()->text(), QStringLiteral("19:00")); // the hour that holds
    });
    EXPECT_EQ(h.platform.errors.size(), 1);
    EXPECT_EQ(readFileBytes(h.config.timerFile()), h.ours(19).timer().timerText());
    EXPECT_TRUE(h.told.isEmpty());
    EXPECT_EQ(h.shownHour(), QStringLiteral("19:00"));

    // An hour typed counts once it is whole: one store, one new timer.
    h.whileOpen("FlatButton32", [&](QDialog&) {
        h.hourBox()->setFocus();
        h.hourBox()->selectAll();
        QTest::keyClicks(h.hourBox(), QStringLiteral("21"));
        EXPECT_EQ(Reminders::eveningHour(h.settingsFile()), 19); // "2" is no hour yet
        QTest::keyClick(h.hourBox(), Qt::Key_Return);
    });
    EXPECT_EQ(Reminders::eveningHour(h.settingsFile()), 21);
    EXPECT_EQ(readFileBytes(h.config.timerFile()), h.ours(21).timer().timerText());
    EXPECT_EQ(h.told, strings({"daemon-reload", "restart vardel-przypomnienie.timer"}));
}

// `Vardel --remind` runs without the window: what is typed on screen and not stored is not seen.
TEST(RemindBox, TheReminderReadsTheStoredDiaryNotTheEntryOnScreen) {
    StatsWindowHarness h(Diary);
    // Today's quiz, typed, not stored.
    h.form->entryEditor().quizFields()[0]->setText(QStringLiteral("Muzyka"));
    const ProgramPlace place{h.platform.programFolder(), QString(), h.platform.regionalSettings()};
    const RemindResult found = findReminders(place, QDateTime(h.platform.today(), QTime(8, 0)));
    EXPECT_EQ(found.status, ExitDone);
    EXPECT_EQ(found.lines, strings({"Dziś: sprawdzian – Fizyka", "Dziś: kartkówka – Chemia",
                                    "Poniedziałek: sprawdzian – Historia"}));
}
