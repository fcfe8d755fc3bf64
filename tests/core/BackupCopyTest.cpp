#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "diary/BackupCopy.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

class BackupCopyTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    QString diary = folder + QStringLiteral("dane.ekd");
    QString copy(const QString& name) const {
        return folder + QStringLiteral("kopie/") + name + QStringLiteral(".ekd");
    }
    RegionalSettings regional = RegionalSettings::polishDefaults();
    // Why the copy was not made; "" when it was.
    QString copyFailure(const QString& name) const {
        try {
            Backup::makeBackupCopy(folder, name);
        } catch (const FileError& error) {
            return error.systemText();
        }
        return QString();
    }
    QByteArray twoDays = diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Fizyka")) +
                         diaryRecord(QStringLiteral("2003-09-01"));
};

} // namespace

TEST_F(BackupCopyTest, ACopyIsTheDiaryByteForByteUnderTheNameAsTyped) {
    writeFileBytes(diary, twoDays);
    EXPECT_EQ(copyFailure(QStringLiteral(" wrzesień ")), QString()); // kopie is created
    EXPECT_EQ(readFileBytes(copy(QStringLiteral(" wrzesień "))), twoDays);

    EXPECT_EQ(copyFailure(QStringLiteral("stara.ekd")), QString());
    EXPECT_EQ(readFileBytes(copy(QStringLiteral("stara.ekd"))), twoDays); // stara.ekd.ekd

    writeFileBytes(diary, twoDays.left(666));
    EXPECT_EQ(copyFailure(QStringLiteral(" wrzesień ")), QString());
    EXPECT_EQ(readFileBytes(copy(QStringLiteral(" wrzesień "))), twoDays.left(666)); // replaced

    QDir(folder).mkpath(QStringLiteral("kopie/2004"));
    EXPECT_EQ(copyFailure(QStringLiteral("2004/marzec")), QString());
    EXPECT_EQ(readFileBytes(copy(QStringLiteral("2004/marzec"))), twoDays.left(666));
}

TEST_F(BackupCopyTest, ACopyThatCannotBeMadeSaysWhy) {
    EXPECT_EQ(copyFailure(QStringLiteral("a")), QStringLiteral("Nie ma pliku dane.ekd."));
    writeFileBytes(diary, twoDays);
    const struct {
        QString name;
        QString reason;
    } refused[] = {
        {QStringLiteral("../obok"), QStringLiteral("Nazwa kopii musi wskazywać plik w folderze kopie.")},
        {QStringLiteral("a/../../obok"), QStringLiteral("Nazwa kopii musi wskazywać plik w folderze kopie.")},
        {folder + QStringLiteral("obok"),
         QStringLiteral("Nazwa kopii musi wskazywać plik w folderze kopie.")},
        {QString(300, QLatin1Char('x')), QStringLiteral("Nazwa kopii jest za długa.")},
        {QString(128, QChar(0x0105)), QStringLiteral("Nazwa kopii jest za długa.")}, // 256 bytes in UTF-8
        {QStringLiteral("x/").repeated(2100), QStringLiteral("Nazwa kopii jest za długa.")},
        {QStringLiteral("brak/a"), QStringLiteral("Nie ma folderu %1kopie/brak.").arg(folder)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name.left(40).toStdString());
        EXPECT_EQ(copyFailure(c.name), c.reason);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("dane.ekd"), QStringLiteral("kopie")}));
    EXPECT_TRUE(QDir(folder + QStringLiteral("kopie")).isEmpty());

    {
        QFile::setPermissions(folder,
                              QFile::permissions(folder) | QFileDevice::ReadOther | QFileDevice::ExeOther);
        WriteProtection readOnly(folder + QStringLiteral("kopie/x"), WriteProtection::Folder);
        EXPECT_FALSE(copyFailure(QStringLiteral("x")).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(copy(QStringLiteral("x"))));

    QDir(folder).rmdir(QStringLiteral("kopie"));
    writeFileBytes(folder + QStringLiteral("kopie"), "a file, not a folder");
    EXPECT_EQ(copyFailure(QStringLiteral("x")), QStringLiteral("Nie można utworzyć folderu kopie."));
}

TEST_F(BackupCopyTest, TheListShowsEntriesDatesAndDamage) {
    QDir(folder).mkpath(QStringLiteral("kopie/stare"));
    writeFileBytes(copy(QStringLiteral("dwa dni")), twoDays);
    writeFileBytes(copy(QStringLiteral("stare/uszkodzona")), twoDays + "\x0a"
                                                                       "2004");
    writeFileBytes(copy(QStringLiteral("pusta")), QByteArray());
    writeFileBytes(folder + QStringLiteral("kopie/notatka.txt"), "not a copy");

    const QList<Backup::DiarySummary> copies = Backup::listCopies(folder, regional);
    ASSERT_EQ(copies.size(), 3);
    QMap<QString, Backup::DiarySummary> byName;
    for (const auto& c : copies)
        byName[c.name] = c;
    const auto& good = byName[QStringLiteral("dwa dni")];
    EXPECT_EQ(good.entries, 2);
    EXPECT_EQ(good.first, QDate(2003, 9, 1));
    EXPECT_EQ(good.last, QDate(2004, 3, 5));
    EXPECT_FALSE(good.damaged);
    const auto& damaged = byName[QStringLiteral("stare/uszkodzona")];
    EXPECT_TRUE(damaged.damaged);
    EXPECT_EQ(damaged.entries, 2);
    EXPECT_EQ(byName[QStringLiteral("pusta")].entries, 0);
    EXPECT_FALSE(byName[QStringLiteral("pusta")].first.isValid());

    EXPECT_TRUE(Backup::listCopies(folder + QStringLiteral("brak/"), regional).isEmpty());
}

TEST_F(BackupCopyTest, ARestoreKeepsTheReplacedDiaryAsACopy) {
    writeFileBytes(diary, twoDays);
    QDir(folder).mkpath(QStringLiteral("kopie"));
    const QByteArray older = diaryRecord(QStringLiteral("2002-01-07"));
    writeFileBytes(copy(QStringLiteral("stara")), older);
    const QDateTime when(QDate(2004, 3, 5), QTime(14, 5, 9));

    EXPECT_EQ(Backup::restoreBackupCopy(folder, copy(QStringLiteral("stara")), when),
              QStringLiteral("przed przywróceniem 2004-03-05 14.05.09"));
    EXPECT_EQ(readFileBytes(diary), older);
    EXPECT_EQ(readFileBytes(copy(QStringLiteral("przed przywróceniem 2004-03-05 14.05.09"))), twoDays);

    // Undone from the same list, in the same second: the second safety copy takes a number.
    EXPECT_EQ(Backup::restoreBackupCopy(
                  folder, copy(QStringLiteral("przed przywróceniem 2004-03-05 14.05.09")), when),
              QStringLiteral("przed przywróceniem 2004-03-05 14.05.09 (2)"));
    EXPECT_EQ(readFileBytes(diary), twoDays);
    EXPECT_EQ(readFileBytes(copy(QStringLiteral("przed przywróceniem 2004-03-05 14.05.09 (2)"))), older);
}

TEST_F(BackupCopyTest, AFailedRestoreLeavesTheDiaryWhole) {
    writeFileBytes(diary, twoDays);
    QDir(folder).mkpath(QStringLiteral("kopie"));
    writeFileBytes(copy(QStringLiteral("stara")), diaryRecord(QStringLiteral("2002-01-07")));
    {
        WriteProtection readOnly(diary);
        EXPECT_THROW(
            Backup::restoreBackupCopy(folder, copy(QStringLiteral("stara")), QDateTime::currentDateTime()),
            FileError);
    }
    EXPECT_EQ(readFileBytes(diary), twoDays);
    writeFileBytes(copy(QStringLiteral("duza")), twoDays + twoDays);
    {
        FileSizeLimit limit(2000); // the safety copy fits, the new diary does not
        EXPECT_THROW(
            Backup::restoreBackupCopy(folder, copy(QStringLiteral("duza")), QDateTime::currentDateTime()),
            FileError);
    }
    EXPECT_EQ(readFileBytes(diary), twoDays);
}

// A copy the earlier program named on Windows: its name is Windows-1250 bytes, not UTF-8. It is
// listed under its Polish name and can be restored.
TEST_F(BackupCopyTest, ACopyWithAWindows1250NameIsListedAndRestored) {
    writeFileBytes(diary, twoDays);
    QDir(folder).mkpath(QStringLiteral("kopie"));
    const QByteArray older = diaryRecord(QStringLiteral("2002-01-07"), QStringLiteral("Matura"));
    const QByteArray nativeName = QFile::encodeName(folder) + "kopie/przed_matur\xb9.ekd";
    {
        QFile file;
        const int fd = ::open(nativeName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(older);
    }

    const QList<Backup::DiarySummary> copies = Backup::listCopies(folder, regional);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].name, QStringLiteral("przed_maturą"));
    EXPECT_EQ(copies[0].entries, 1);
    EXPECT_FALSE(copies[0].damaged);
    EXPECT_EQ(copies[0].nativePath, nativeName);

    Backup::restoreBackupCopy(folder, copies[0].nativePath, QDateTime(QDate(2004, 3, 5), QTime(14, 5, 9)));
    EXPECT_EQ(readFileBytes(diary), older);
}

// In a copy's place a FIFO (no writer: reading would wait) or a link to a file without end: listed as
// damaged, never read, never restored.
TEST_F(BackupCopyTest, SomethingThatIsNoRegularFileIsListedAsDamagedAndNeverRestored) {
    writeFileBytes(diary, twoDays);
    QDir(folder).mkpath(QStringLiteral("kopie"));
    ASSERT_EQ(mkfifo(QFile::encodeName(copy(QStringLiteral("potok"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), copy(QStringLiteral("zera"))));
    const QList<Backup::DiarySummary> copies = Backup::listCopies(folder, regional);
    ASSERT_EQ(copies.size(), 2);
    for (const Backup::DiarySummary& c : copies) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_TRUE(c.damaged);
        EXPECT_THROW(Backup::restoreBackupCopy(folder, c.nativePath, QDateTime::currentDateTime()),
                     FileError);
        EXPECT_EQ(readFileBytes(diary), twoDays);
    }
}
