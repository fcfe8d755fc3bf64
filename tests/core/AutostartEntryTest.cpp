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
            EXPECT_TRUE(error.systemText().startsWith(QStringLiteral("vardel-przypomnienie.desktop: ")))
                << error.systemText().toStdString();
        }
    }
    EXPECT_TRUE(entry.pointsHere());
}

TEST_F(AutostartEntryTest, AFailedWriteSaysWhyAndLeavesNoEntry) {
    const QString autostart = dir.path() + QStringLiteral("/config/autostart");
    QDir().mkpath(dir.path() + QStringLiteral("/config"));
    writeFileBytes(autostart, "not a folder");
    EXPECT_THROW(entry.write(), FileError);
    EXPECT_EQ(readFileBytes(autostart), "not a folder");
    QFile::remove(autostart);

    QDir().mkpath(file); // a folder where the entry goes is never replaced
    EXPECT_THROW(entry.write(), FileError);
    EXPECT_TRUE(QFileInfo(file).isDir());
}
