#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/AutostartEntry.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

class AutostartEntryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/config/autostart/vardel-przypomnienie.desktop");
    QString program = QStringLiteral("/home/zosia/Moje programy/Łódź/Vardel");
    AutostartEntry entry{file, program};

    void SetUp() override {
        // A write-protection test acts as the user "nobody" when it runs as root.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    }
};

// What desktop-file-validate says of the file; "" when it finds nothing wrong.
QString validatorComplaints(const QString& file) {
    QProcess validator;
    validator.start(QStringLiteral("desktop-file-validate"), {file});
    if (!validator.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not run: ") + validator.errorString();
    const QString said =
        QString::fromUtf8(validator.readAllStandardOutput() + validator.readAllStandardError());
    if (validator.exitStatus() != QProcess::NormalExit || validator.exitCode() != 0)
        return said.isEmpty() ? QStringLiteral("desktop-file-validate failed") : said;
    return said;
}

} // namespace

TEST(AutostartExec, APathIsQuotedAsOneArgumentOfTheExecKey) {
    const struct {
        const char* program;
        const char* argument;
    } cases[] = {
        {"/opt/vardel/Vardel", R"("/opt/vardel/Vardel")"},
        {"/home/zosia/Moje programy/Łódź/Vardel", R"("/home/zosia/Moje programy/Łódź/Vardel")"},
        // '"', '`', '$' and '\' escaped in the quotes, then '\' doubled for the string; '%' doubled.
        {R"(/home/a "b"/`c`/$d/e\f/100%/Vardel)", R"("/home/a \\"b\\"/\\`c\\`/\\$d/e\\\\f/100%%/Vardel")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(desktopExecArgument(QString::fromUtf8(c.program)), QString::fromUtf8(c.argument));
    }
}

TEST_F(AutostartEntryTest, TheEntryIsWrittenWholeAndIsAValidDesktopEntry) {
    ASSERT_FALSE(QDir(dir.path() + QStringLiteral("/config")).exists());
    EXPECT_FALSE(entry.pointsHere());
    entry.write(); // the autostart folder is made
    EXPECT_TRUE(entry.pointsHere());
    const QStringList lines = QString::fromUtf8(readFileBytes(file)).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("[Desktop Entry]"));
    for (const char* line : {"Type=Application", "Exec=\"/home/zosia/Moje programy/Łódź/Vardel\" --remind",
                             "Icon=vardel", "NoDisplay=true", "X-GNOME-Autostart-enabled=true"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    for (const char* key : {"Name=", "Comment="}) {
        const QStringList found = lines.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(key)));
        ASSERT_EQ(found.size(), 1) << key;
        EXPECT_TRUE(found.first().contains(QStringLiteral("przypom"))) << found.first().toStdString();
    }
    EXPECT_EQ(validatorComplaints(file), QString());

    // A path the quoting has to work on is still a valid entry, and still recognised as this program.
    const AutostartEntry odd(file, QStringLiteral(R"(/tmp/Łódź 100% "a" $b `c` \d/Vardel)"));
    odd.write();
    EXPECT_EQ(validatorComplaints(file), QString());
    EXPECT_TRUE(odd.pointsHere());
    EXPECT_FALSE(entry.pointsHere());
}

TEST_F(AutostartEntryTest, TheBoxsStateIsWhetherTheEntryStartsThisProgramsReminder) {
    entry.write();
    const QByteArray ours = readFileBytes(file);
    const struct {
        const char* what;
        QByteArray content; // empty: no file
        bool pointsHere;
    } cases[] = {
        {"ours", ours, true},
        {"no entry", QByteArray(), false},
        {"another Vardel", QByteArray(ours).replace("Moje programy", "Inne programy"), false},
        {"this Vardel without --remind", QByteArray(ours).replace(" --remind", ""), false},
        {"no Exec key", QByteArray("[Desktop Entry]\nType=Application\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        if (!c.content.isEmpty())
            writeFileBytes(file, c.content);
        EXPECT_EQ(entry.pointsHere(), c.pointsHere);
    }
    QFile::remove(file);
    QDir().mkpath(file); // a folder in the entry's place
    EXPECT_FALSE(entry.pointsHere());
}

TEST_F(AutostartEntryTest, RemovingTakesTheEntryAwayAndAFailureSaysWhy) {
    entry.remove(); // nothing there: nothing to do
    entry.write();
    entry.remove();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(entry.pointsHere());

    entry.write();
    {
        WriteProtection fixedFolder(file, WriteProtection::Folder);
        try {
            entry.remove();
            ADD_FAILURE() << "removed from a write-protected folder";
        } catch (const FileError& error) {
            EXPECT_EQ(error.systemText(), QStringLiteral("vardel-przypomnienie.desktop: Brak uprawnień"));
        }
    }
    EXPECT_TRUE(entry.pointsHere());

    QFile::remove(file);
    QDir().mkpath(file); // a folder in the entry's place is not the entry
    try {
        entry.remove();
        ADD_FAILURE() << "removed a folder in the entry's place";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemText(), QStringLiteral("vardel-przypomnienie.desktop: To jest folder"));
    }
    EXPECT_TRUE(QFileInfo(file).isDir());
}

TEST_F(AutostartEntryTest, AFailedWriteSaysWhyAndLeavesNoEntry) {
    const QString autostart = dir.path() + QStringLiteral("/config/autostart");
    QDir().mkpath(dir.path() + QStringLiteral("/config"));
    writeFileBytes(autostart, "not a folder");
    try {
        entry.write();
        ADD_FAILURE() << "wrote the entry into a file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemText(),
                  autostart + QStringLiteral(": To nie jest folder")); // the pupil's words
    }
    EXPECT_EQ(readFileBytes(autostart), "not a folder");
    QFile::remove(autostart);

    QDir().mkpath(file); // a folder where the entry goes is never replaced
    EXPECT_THROW(entry.write(), FileError);
    EXPECT_TRUE(QFileInfo(file).isDir());
}

// A desktop entry's value holds no control character: a path with one would make a broken entry.
TEST_F(AutostartEntryTest, AProgramPathWithAControlCharacterIsRefusedWithTheReasonAndNothingWritten) {
    const struct {
        const char16_t* program;
        const char* reason; // as the message names it
        const char16_t* shown;
    } cases[] = {
        {u"/home/zosia/Moje\nprogramy/Vardel", "znak nowego wiersza", u"/home/zosia/Moje?programy/Vardel"},
        {u"/home/zosia/Moje\tprogramy/Vardel", "znak tabulacji", u"/home/zosia/Moje?programy/Vardel"},
        {u"/home/zosia/Moje programy\r/Vardel", "znak powrotu karetki", u"/home/zosia/Moje programy?/Vardel"},
        {u"/home/zosia/\x1b[1mŁódź/Vardel", "niewidoczny znak sterujący (kod 27)",
         u"/home/zosia/?[1mŁódź/Vardel"},
        {u"/home/zosia/a\x7f/b\n/Vardel", "niewidoczny znak sterujący (kod 127)",
         u"/home/zosia/a?/b?/Vardel"},
        {u"/home/zosia/\u0085/Vardel", "niewidoczny znak sterujący (kod 133)", u"/home/zosia/?/Vardel"},
    };
    for (const auto& c : cases) {
        const QString program = QString::fromUtf16(c.program);
        SCOPED_TRACE(program.toStdString());
        const AutostartEntry refused(file, program);
        try {
            refused.write();
            ADD_FAILURE() << "wrote an entry for the path";
        } catch (const FileError& error) {
            const QString said = error.systemText();
            EXPECT_TRUE(said.startsWith(QStringLiteral("Vardel nie może przypominać po zalogowaniu: ścieżka "
                                                       "programu zawiera ") +
                                        QString::fromUtf8(c.reason) + QLatin1Char(',')))
                << said.toStdString();
            EXPECT_TRUE(
                said.contains(QStringLiteral("\r\n") + QString::fromUtf16(c.shown) + QStringLiteral("\r\n")))
                << said.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/config"))); // not even the folder
        EXPECT_FALSE(refused.pointsHere());
    }

    // An entry already there, of this program or another, stays as it was.
    entry.write();
    const QByteArray ours = readFileBytes(file);
    EXPECT_THROW(AutostartEntry(file, QStringLiteral("/tmp/a\nb/Vardel")).write(), FileError);
    EXPECT_EQ(readFileBytes(file), ours);
    EXPECT_TRUE(entry.pointsHere());
}
