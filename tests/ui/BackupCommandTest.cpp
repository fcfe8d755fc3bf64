#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "controls/FlatEdit.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

const QString Prompt = QStringLiteral("Vardel|Wpisz nazwę pliku kopii zapasowej|");

struct BackupHarness : MainWindowHarness {
    QByteArray diary = diaryRecord(QStringLiteral("2004-03-01"), QStringLiteral("Fizyka"));
    BackupHarness() {
        prepareQuietStart();
        writeFileBytes(diaryPath(), diary);
        start();
    }
    QString copyPath(const QString& name) const { return folder.filePath(QStringLiteral("kopie/") + name); }
    void typeName(std::optional<QString> name) {
        platform.inputAnswers.push_back(std::move(name));
        form->Utwrzkopi1Click();
    }
};

} // namespace

TEST(BackupCommand, ACopyOfTheFileOnDiskIsMadeSilently) {
    BackupHarness h;
    h.form->entryEditor().testField()->setText(QStringLiteral("not stored yet"));
    h.typeName(QStringLiteral("marzec"));
    EXPECT_EQ(h.platform.inputPrompts, QStringList{Prompt});
    EXPECT_EQ(readFileBytes(h.copyPath(QStringLiteral("marzec.ekd"))), h.diary);
    h.typeName(QStringLiteral("marzec.ekd"));
    EXPECT_EQ(readFileBytes(h.copyPath(QStringLiteral("marzec.ekd.ekd"))), h.diary);

    h.form->KalendarzClick(); // the entry on screen reaches dane.ekd
    const QByteArray saved = readFileBytes(h.diaryPath());
    ASSERT_NE(saved, h.diary);
    h.typeName(QStringLiteral("marzec")); // replaced without a question
    EXPECT_EQ(readFileBytes(h.copyPath(QStringLiteral("marzec.ekd"))), saved);
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

TEST(BackupCommand, NothingAskedForNothingMade) {
    BackupHarness h;
    h.typeName(QString());
    h.typeName(std::nullopt);
    EXPECT_EQ(h.platform.inputPrompts.size(), 2);
    EXPECT_FALSE(QDir(h.folder.filePath(QStringLiteral("kopie"))).exists());
    EXPECT_TRUE(h.platform.messages.isEmpty());
}

TEST(BackupCommand, ACopyThatIsNotMadeIsReported) {
    BackupHarness h;
    h.typeName(QStringLiteral("../dane"));
    h.typeName(QStringLiteral("brak/kopia"));
    QFile::remove(h.diaryPath());
    h.typeName(QStringLiteral("kopia"));
    ASSERT_EQ(h.platform.messages.size(), 3);
    for (const QString& message : h.platform.messages)
        EXPECT_TRUE(message.startsWith(QStringLiteral("Kopia zapasowa nie została utworzona.\r\n")))
            << message.toStdString();
    EXPECT_TRUE(h.platform.messages[2].endsWith(QStringLiteral("Nie ma pliku dane.ekd.")));
    EXPECT_EQ(
        QDir(h.folder.filePath(QStringLiteral("kopie"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList());
    EXPECT_FALSE(QFile::exists(h.folder.filePath(QStringLiteral("dane.ekd.ekd"))));
}

TEST(BackupCommand, TheRestoreProgramIsStartedByItsPathOrReportedMissing) {
    BackupHarness h;
    h.form->Wczytajkopi1Click();
    EXPECT_EQ(h.platform.messages, QStringList{QStringLiteral("Nie można znaleźć pliku : Kopia.exe")});
    EXPECT_TRUE(h.platform.started.isEmpty());

    h.platform.messages.clear();
    writeFileBytes(h.folder.filePath(QStringLiteral("Kopia.exe")), "#!/bin/sh\n");
    h.form->Wczytajkopi1Click();
    EXPECT_EQ(h.platform.started, QStringList{h.platform.folder + QStringLiteral("Kopia.exe")});
    EXPECT_TRUE(h.platform.messages.isEmpty());
}
