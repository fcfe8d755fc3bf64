#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "support/TestFiles.h"

namespace {

class ExportCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/program/");
    QString outside = dir.path() + QStringLiteral("/out/");
    ProgramPlace place{folder, QString(), RegionalSettings::polishDefaults()};
    QByteArray diary = diaryRecord(QStringLiteral("2004-03-08"), QStringLiteral("Chemia")) +
                       diaryRecord(QStringLiteral("2004-03-09"));

    void SetUp() override {
        QDir().mkpath(folder);
        QDir().mkpath(outside);
        writeFileBytes(folder + QStringLiteral("dane.ekd"), diary);
        // A write-protection test acts as the user "nobody" when it runs as root: the folders are
        // open to anyone, and so is the diary.
        for (const QString& path : {dir.path(), folder, outside})
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther);
        makeWritableForAnyone(folder + QStringLiteral("dane.ekd"));
    }
    // Every file of the program's folder with its bytes.
    QList<std::pair<QString, QByteArray>> programFolderFiles() const {
        QList<std::pair<QString, QByteArray>> files;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            files.append({file.fileName(), readFileBytes(file.filePath())});
        return files;
    }
};

} // namespace

TEST_F(ExportCommandTest, BothExportsAreWrittenWhereAskedAndNothingInTheProgramFolderChanges) {
    const auto before = programFolderFiles();
    const CommandResult calendar =
        runExport(place, DiaryExport::Kind::TestsCalendar, outside + QStringLiteral("k.ics"));
    const CommandResult sheet =
        runExport(place, DiaryExport::Kind::MarksSheet, outside + QStringLiteral("o.csv"));
    EXPECT_EQ(calendar.status, ExitDone);
    EXPECT_EQ(calendar.message, QString());
    EXPECT_EQ(sheet.status, ExitDone);
    EXPECT_TRUE(readFileBytes(outside + QStringLiteral("k.ics")).contains("SUMMARY:Sprawdzian: Chemia\r\n"));
    EXPECT_TRUE(readFileBytes(outside + QStringLiteral("o.csv"))
                    .startsWith("\xEF\xBB\xBF"
                                "Data;"));
    EXPECT_EQ(programFolderFiles(), before);
}

TEST_F(ExportCommandTest, AWriteProtectedDiaryIsExportedAsAnyOther) {
    WriteProtection readOnly(folder + QStringLiteral("dane.ekd"));
    const QString target = outside + QStringLiteral("k.ics");
    EXPECT_EQ(runExport(place, DiaryExport::Kind::TestsCalendar, target).status, ExitDone);
    EXPECT_TRUE(readFileBytes(target).contains("Chemia"));
}

TEST_F(ExportCommandTest, AFailureSaysWhyInOneLineAndLeavesTheOldFileWhole) {
    const QString target = outside + QStringLiteral("k.ics");
    writeFileBytes(target, "the calendar of last week");
    makeWritableForAnyone(target);
    {
        WriteProtection noNewFiles(target, WriteProtection::Folder);
        const CommandResult result = runExport(place, DiaryExport::Kind::TestsCalendar, target);
        EXPECT_EQ(result.status, ExitFailed);
        EXPECT_TRUE(result.message.startsWith(QStringLiteral("Vardel: nie udało się zapisać pliku ") +
                                              target + QStringLiteral(": ")))
            << result.message.toStdString();
        EXPECT_FALSE(result.message.contains(QLatin1Char('\n')));
    }
    EXPECT_EQ(readFileBytes(target), "the calendar of last week");

    QFile::remove(folder + QStringLiteral("dane.ekd"));
    const CommandResult unread = runExport(place, DiaryExport::Kind::MarksSheet, target);
    EXPECT_EQ(unread.status, ExitFailed);
    EXPECT_TRUE(
        unread.message.startsWith(QStringLiteral("Vardel: nie udało się odczytać dziennika ") + folder))
        << unread.message.toStdString();
    EXPECT_EQ(readFileBytes(target), "the calendar of last week");

    place.folderProblem = QStringLiteral("Nazwa folderu programu zawiera znaki…\r\nZmień nazwę.");
    const CommandResult refused = runExport(place, DiaryExport::Kind::MarksSheet, target);
    EXPECT_EQ(refused.status, ExitFailed);
    EXPECT_EQ(refused.message, QStringLiteral("Vardel: Nazwa folderu programu zawiera znaki… Zmień nazwę."));
}
