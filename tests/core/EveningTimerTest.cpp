#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "platform/EveningTimer.h"
#include "platform/FileError.h"
#include "platform/ReminderSetup.h"
#include "support/TestFiles.h"

namespace {

// A unit folder in a temporary folder, and a real program to start in it: systemd-analyze checks that
// a service's command is there and executable.
class EveningTimerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString units = dir.path() + QStringLiteral("/config/systemd/user");

    void SetUp() override {
        // A write-protection test acts as the user "nobody" when it runs as root.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    }

    // An executable at `path` (made with its folders), as the installed Vardel is.
    static void layProgram(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFileBytes(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
};

struct Said {
    int status = -1;
    QString text; // standard output and standard error
};

// What a program says and its exit status; `environment` entries are added to the test's own.
Said run(const QString& program, const QStringList& arguments, const QStringList& environment = {}) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {-1, program + QStringLiteral(" did not run: ") + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// What `systemd-analyze --user verify` says of the unit files. The user manager's mode needs a runtime
// folder, and nothing else of a running systemd: an empty one does.
Said verified(const QStringList& files) {
    QTemporaryDir runtime;
    return run(
        QStringLiteral("systemd-analyze"),
        QStringList{QStringLiteral("--user"), QStringLiteral("verify")} + files,
        {QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path(),
         // The units' folder first, then systemd's own (the empty entry), for timers.target.
         QStringLiteral("SYSTEMD_UNIT_PATH=") + QFileInfo(files.first()).absolutePath() + QLatin1Char(':')});
}

Said verified(const EveningTimer& timer) {
    return verified({timer.serviceFile(), timer.timerFile()});
}

// What the FileError that `step` throws says; "(nothing thrown)" when it throws none.
QString failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        return error.systemText();
    }
    return QStringLiteral("(nothing thrown)");
}

QByteArray lineOf(const QByteArray& text, const QByteArray& key) {
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(key))
            return line;
    return QByteArray();
}

// A `systemctl` of the test's own first on PATH while it lives: a shell script whose body is given,
// which first notes its process number and arguments in a log.
class FakeSystemctl {
public:
    explicit FakeSystemctl(const QByteArray& body) : m_path(qgetenv("PATH")) {
        const QString script = m_dir.filePath(QStringLiteral("systemctl"));
        writeFileBytes(script, "#!/bin/sh\necho \"$$ $*\" >>'" + QFile::encodeName(log()) + "'\n" + body);
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    ~FakeSystemctl() { qputenv("PATH", m_path); }
    QString log() const { return m_dir.filePath(QStringLiteral("log")); }
    // The commands run, one "arguments" each, in order.
    QStringList commands() const {
        QStringList found;
        for (const QString& line :
             QString::fromUtf8(readFileBytes(log())).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            found << line.section(QLatin1Char(' '), 1);
        return found;
    }
    pid_t firstProcess() const {
        return QString::fromUtf8(readFileBytes(log())).section(QLatin1Char(' '), 0, 0).toInt();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

const QList<QStringList> OnCommands = ReminderSetup::managerCommands(ReminderSetup::Change::SwitchedOn);

} // namespace

// The command as systemd reads it: quoted for the blanks, '%' doubled for the specifiers, everything
// else as it is (systemd expands no variable in a command's own path); the hour on the hour.
TEST_F(EveningTimerTest, TheUnitsNameTheProgramQuotedAndTheHour) {
    const struct {
        const char* program;
        int hour;
        const char* execStart;
        const char* onCalendar;
    } cases[] = {
        {"/opt/vardel/Vardel", 18, R"(ExecStart="/opt/vardel/Vardel" --remind)", "OnCalendar=*-*-* 18:00:00"},
        {"/home/zosia/Moje programy/Łódź/Vardel", 20,
         R"(ExecStart="/home/zosia/Moje programy/Łódź/Vardel" --remind)", "OnCalendar=*-*-* 20:00:00"},
        {"/tmp/100% pewne/%n%%/Vardel", 12, R"(ExecStart="/tmp/100%% pewne/%%n%%%%/Vardel" --remind)",
         "OnCalendar=*-*-* 12:00:00"},
        {"/tmp/$HOME ${USER} `c` ;&|<>*?/Vardel", 23,
         R"(ExecStart="/tmp/$HOME ${USER} `c` ;&|<>*?/Vardel" --remind)", "OnCalendar=*-*-* 23:00:00"},
        {"/tmp/ zażółć  gęślą /Vardel", 7, R"(ExecStart="/tmp/ zażółć  gęślą /Vardel" --remind)",
         "OnCalendar=*-*-* 07:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const EveningTimer timer(units, QString::fromUtf8(c.program), c.hour);
        EXPECT_EQ(lineOf(timer.serviceText(), "ExecStart="), QByteArray(c.execStart));
        EXPECT_EQ(lineOf(timer.timerText(), "OnCalendar="), QByteArray(c.onCalendar));
    }
    const EveningTimer timer(units, QStringLiteral("/opt/vardel/Vardel"), 18);
    for (const char* line : {"[Service]", "Type=oneshot"})
        EXPECT_TRUE(timer.serviceText().split('\n').contains(line)) << line;
    for (const char* line : {"[Timer]", "Persistent=false", "[Install]", "WantedBy=timers.target"})
        EXPECT_TRUE(timer.timerText().split('\n').contains(line)) << line;
    EXPECT_EQ(timer.serviceFile(), units + QStringLiteral("/vardel-przypomnienie.service"));
    EXPECT_EQ(timer.timerFile(), units + QStringLiteral("/vardel-przypomnienie.timer"));
    EXPECT_EQ(timer.wantsLink(), units + QStringLiteral("/timers.target.wants/vardel-przypomnienie.timer"));
}

// systemd's own reader takes the units it is given: the command found where the path says (a '%',
// a '$' or a "${...}" read wrongly would name a file that is not there), the timer's calendar and
// target known.
TEST_F(EveningTimerTest, SystemdAnalyzeVerifiesTheWrittenUnits) {
    for (const char* folder : {"Moje programy", "Łódź 100% pewne", "$HOME ${USER} $$ %n", "a;b &c"}) {
        SCOPED_TRACE(folder);
        const QString program =
            dir.path() + QStringLiteral("/dom/") + QString::fromUtf8(folder) + QStringLiteral("/Vardel");
        layProgram(program);
        const EveningTimer timer(units, program, 19);
        timer.write();
        const Said said = verified(timer);
        EXPECT_EQ(said.status, 0) << said.text.toStdString();
        EXPECT_EQ(said.text, QString());
    }
    // The check sees a command that is not there: the same units for a program never laid fail.
    const EveningTimer missing(units, dir.path() + QStringLiteral("/dom/brak 100%/Vardel"), 19);
    missing.write();
    const Said said = verified(missing);
    EXPECT_NE(said.status, 0);
    EXPECT_TRUE(said.text.contains(QStringLiteral("/dom/brak 100%/Vardel is not executable")))
        << said.text.toStdString();
}

// Every hour the window offers is one systemd's calendar takes as it is, once a day.
TEST(EveningTimerCalendar, SystemdAnalyzeCalendarTakesEveryHourTheWindowOffers) {
    for (int hour = 12; hour <= 23; ++hour) {
        SCOPED_TRACE(hour);
        const QByteArray line =
            lineOf(EveningTimer(QString(), QStringLiteral("/opt/Vardel"), hour).timerText(), "OnCalendar=");
        const QString expression = QString::fromUtf8(line.mid(int(qstrlen("OnCalendar="))));
        const Said said = run(QStringLiteral("systemd-analyze"),
                              {QStringLiteral("calendar"), QStringLiteral("--iterations=2"), expression});
        ASSERT_EQ(said.status, 0) << said.text.toStdString();
        EXPECT_TRUE(said.text.contains(QStringLiteral("Normalized form: ") + expression))
            << said.text.toStdString();
        // The next two runs: on the hour, a day apart.
        const QRegularExpression elapse(
            QStringLiteral("(?:Next elapse|Iter\\. #2): \\w+ (\\d{4}-\\d\\d-\\d\\d) (\\d\\d:\\d\\d:\\d\\d)"));
        QList<QDate> days;
        for (auto found = elapse.globalMatch(said.text); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            days << QDate::fromString(match.captured(1), Qt::ISODate);
            EXPECT_EQ(match.captured(2), QStringLiteral("%1:00:00").arg(hour, 2, 10, QLatin1Char('0')));
        }
        ASSERT_EQ(days.size(), 2) << said.text.toStdString();
        EXPECT_EQ(days[0].daysTo(days[1]), 1);
    }
}

TEST_F(EveningTimerTest, WritingEnablesTheTimerAndRemovingTakesAllThreeAway) {
    const EveningTimer timer(units, QStringLiteral("/home/zosia/Moje programy/Vardel"), 18);
    ASSERT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/config")));
    EXPECT_FALSE(timer.pointsHere());
    timer.remove(); // nothing there: nothing to do
    timer.write();  // the folders are made
    EXPECT_TRUE(timer.pointsHere());
    EXPECT_EQ(readFileBytes(timer.serviceFile()), timer.serviceText());
    EXPECT_EQ(readFileBytes(timer.timerFile()), timer.timerText());
    const QFileInfo link(timer.wantsLink());
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), timer.timerFile());
    EXPECT_EQ(QDir(QFileInfo(timer.wantsLink()).absolutePath())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("vardel-przypomnienie.timer")}); // no leftover of the link's step
    timer.write();                                                        // again, over what is there
    EXPECT_TRUE(timer.pointsHere());
    EXPECT_TRUE(
        EveningTimer(units, QStringLiteral("/home/zosia/Moje programy/Vardel"), 21).pointsHere()); // any hour
    EXPECT_FALSE(EveningTimer(units, QStringLiteral("/opt/inny/Vardel"), 18).pointsHere());

    const struct {
        const char* what;
        std::function<void()> spoil;
    } spoiled[] = {
        {"no link", [&] { QFile::remove(timer.wantsLink()); }},
        {"no timer", [&] { QFile::remove(timer.timerFile()); }},
        {"no service", [&] { QFile::remove(timer.serviceFile()); }},
        {"the link elsewhere",
         [&] {
             QFile::remove(timer.wantsLink());
             QFile::link(timer.serviceFile(), timer.wantsLink());
         }},
        {"a file for the link",
         [&] {
             QFile::remove(timer.wantsLink());
             QFile::copy(timer.timerFile(), timer.wantsLink());
         }},
        {"the service without --remind",
         [&] {
             writeFileBytes(timer.serviceFile(), QByteArray(timer.serviceText()).replace(" --remind", ""));
         }},
    };
    for (const auto& c : spoiled) {
        SCOPED_TRACE(c.what);
        timer.write();
        c.spoil();
        EXPECT_FALSE(timer.pointsHere());
    }
    timer.write();
    timer.remove();
    EXPECT_FALSE(QFileInfo::exists(timer.serviceFile()));
    EXPECT_FALSE(QFileInfo::exists(timer.timerFile()));
    EXPECT_FALSE(QFileInfo(timer.wantsLink()).isSymLink());
    EXPECT_FALSE(timer.pointsHere());
}

TEST_F(EveningTimerTest, AFailureSaysWhyAndAFolderInAFilesPlaceStays) {
    const EveningTimer timer(units, QStringLiteral("/opt/vardel/Vardel"), 18);
    QDir().mkpath(QFileInfo(units).absolutePath());
    writeFileBytes(units, "not a folder");
    EXPECT_EQ(failureOf([&] { timer.write(); }),
              units + QStringLiteral("/timers.target.wants: To nie jest folder"));
    EXPECT_EQ(readFileBytes(units), "not a folder");
    QFile::remove(units);

    QDir().mkpath(timer.timerFile()); // a folder where the timer goes is never replaced
    EXPECT_THROW(timer.write(), FileError);
    EXPECT_TRUE(QFileInfo(timer.timerFile()).isDir());
    EXPECT_EQ(failureOf([&] { timer.remove(); }),
              QStringLiteral("vardel-przypomnienie.timer: To jest folder"));
    QDir(timer.timerFile()).removeRecursively();

    timer.write();
    {
        WriteProtection fixedFolder(timer.wantsLink(), WriteProtection::Folder);
        EXPECT_EQ(failureOf([&] { timer.remove(); }),
                  QStringLiteral("vardel-przypomnienie.timer: Brak uprawnień"));
    }
    EXPECT_TRUE(timer.pointsHere());
}

// systemd takes no control character in a command's path, nor a quotation mark, an apostrophe or a
// backslash even escaped: such a path is refused with the reason before anything is written.
TEST_F(EveningTimerTest, APathSystemdCannotHoldIsRefusedWithTheReasonAndNothingWritten) {
    const struct {
        const char16_t* program;
        const char* reason;
        const char* escaped; // the character as systemd's quoting would write it
    } cases[] = {
        {u"/home/zosia/\"Moje\"/Vardel", "cudzysłów („\"”)", R"(\")"},
        {u"/home/zosia/Zosi's/Vardel", "apostrof („'”)", R"(\')"},
        {u"/home/zosia/a\\b/Vardel", "ukośnik wsteczny („\\”)", R"(\\)"},
        {u"/home/zosia/Moje\nprogramy/Vardel", "znak nowego wiersza", R"(\n)"},
        {u"/home/zosia/a\x7f/Vardel", "niewidoczny znak sterujący (kod 127)", R"(\x7f)"},
    };
    for (const auto& c : cases) {
        const QString program = QString::fromUtf16(c.program);
        SCOPED_TRACE(program.toStdString());
        const EveningTimer refused(units, program, 18);
        const QString said = failureOf([&] { refused.write(); });
        EXPECT_TRUE(said.startsWith(
            QStringLiteral("Vardel nie może przypominać wieczorem: ścieżka programu zawiera ") +
            QString::fromUtf8(c.reason) +
            QStringLiteral(", którego nie może zawierać polecenie usługi systemd:\r\n")))
            << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/config"))); // not even the folder
        EXPECT_FALSE(refused.pointsHere());

        // systemd itself refuses the character however it is written.
        QDir().mkpath(units);
        const QString service = units + QStringLiteral("/vardel-przypomnienie.service");
        writeFileBytes(service, "[Service]\nType=oneshot\nExecStart=\"/home/zosia/a" + QByteArray(c.escaped) +
                                    "b/Vardel\" --remind\n");
        const Said verdict = verified({service});
        EXPECT_NE(verdict.status, 0);
        EXPECT_TRUE(verdict.text.contains(QStringLiteral("Executable name contains special characters")))
            << verdict.text.toStdString();
        QDir(dir.path() + QStringLiteral("/config")).removeRecursively();
    }
}

// The reminder's two halves switched as one: a failure on the way leaves it off, or on, never half.
TEST_F(EveningTimerTest, TheEntryAndTheTimerAreSwitchedTogether) {
    const QString program = QStringLiteral("/home/zosia/Moje programy/Vardel");
    const QString config = dir.path() + QStringLiteral("/config");
    const ReminderSetup setup(
        AutostartEntry(config + QStringLiteral("/autostart/vardel-przypomnienie.desktop"), program),
        EveningTimer(units, program, 18));
    EXPECT_FALSE(setup.isOn());
    setup.switchOn();
    EXPECT_TRUE(setup.isOn());
    EXPECT_TRUE(setup.entry().pointsHere());
    EXPECT_TRUE(setup.timer().pointsHere());
    setup.switchOff();
    EXPECT_FALSE(setup.entry().pointsHere());
    EXPECT_FALSE(QFileInfo::exists(setup.timer().serviceFile()));

    // The entry cannot be written after the timer was: the timer goes again.
    QDir(config + QStringLiteral("/autostart")).removeRecursively();
    writeFileBytes(config + QStringLiteral("/autostart"), "not a folder");
    EXPECT_THROW(setup.switchOn(), FileError);
    EXPECT_FALSE(QFileInfo::exists(setup.timer().serviceFile()));
    EXPECT_FALSE(QFileInfo::exists(setup.timer().timerFile()));
    EXPECT_FALSE(QFileInfo(setup.timer().wantsLink()).isSymLink());
    QFile::remove(config + QStringLiteral("/autostart"));

    // An entry the session cannot hold is refused before the timer is written, and a path only systemd
    // cannot hold before the entry is.
    for (const QString& refused : {QStringLiteral("/tmp/a\nb/Vardel"), QStringLiteral("/tmp/a\"b/Vardel")}) {
        SCOPED_TRACE(refused.toStdString());
        QDir(config).removeRecursively();
        const ReminderSetup odd(AutostartEntry(setup.entry().file(), refused),
                                EveningTimer(units, refused, 18));
        EXPECT_THROW(odd.switchOn(), FileError);
        EXPECT_FALSE(QFileInfo::exists(config));
    }
}

// The user manager hears the commands in turn, in the background; one that fails ends the run.
TEST(UserManagerRun, TheCommandsRunInTurnAndAFailureEndsThem) {
    const struct {
        const char* what;
        QByteArray body;
        QStringList run;
    } cases[] = {
        {"a manager that answers",
         "exit 0\n",
         {QStringLiteral("--user daemon-reload"), QStringLiteral("--user start vardel-przypomnienie.timer")}},
        {"no manager",
         "echo 'Failed to connect to bus' >&2; exit 1\n",
         {QStringLiteral("--user daemon-reload")}},
        {"a manager killed on the way", "kill -9 $$\n", {QStringLiteral("--user daemon-reload")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemctl systemctl(c.body);
        QObject context;
        const QPointer<QObject> running = runUserManager(OnCommands, &context);
        EXPECT_TRUE(QTest::qWaitFor([&] { return running.isNull(); }, 20000));
        EXPECT_EQ(systemctl.commands(), c.run);
    }
    // Without systemctl at all the run ends as well.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir nothing;
    qputenv("PATH", QFile::encodeName(nothing.path()));
    QObject context;
    const QPointer<QObject> running = runUserManager(OnCommands, &context);
    EXPECT_TRUE(QTest::qWaitFor([&] { return running.isNull(); }, 20000));
    qputenv("PATH", path);
}

// A manager that never answers holds nothing up: the call returns at once, and the command is killed
// at the limit, the ones after it never started.
TEST(UserManagerRun, ACommandThatNeverEndsIsKilledAtTheLimit) {
    FakeSystemctl systemctl("exec sleep 600\n");
    QObject context;
    const QPointer<QObject> running = runUserManager(OnCommands, &context, 300);
    EXPECT_FALSE(running.isNull()); // returned while the command runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(systemctl.log()).size() > 0; }, 20000));
    const pid_t hung = systemctl.firstProcess();
    ASSERT_GT(hung, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return running.isNull(); }, 20000));
    EXPECT_EQ(::kill(hung, 0), -1); // gone, and reaped
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(systemctl.commands(), QStringList{QStringLiteral("--user daemon-reload")});
}

// A run still going when its window goes ends with it, its command killed.
TEST(UserManagerRun, ARunEndsWithItsContext) {
    FakeSystemctl systemctl("exec sleep 600\n");
    auto context = std::make_unique<QObject>();
    const QPointer<QObject> running = runUserManager(OnCommands, context.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(systemctl.log()).size() > 0; }, 20000));
    const pid_t hung = systemctl.firstProcess();
    context.reset();
    EXPECT_TRUE(running.isNull());
    EXPECT_EQ(::kill(hung, 0), -1);
}
