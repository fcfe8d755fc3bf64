#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "forms/settings/PlikiINI.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

QByteArray bytes(const char* text) {
    return QByteArray(text);
}

} // namespace

TEST(IniFile, AWriteChangesOnlyTheLineOfItsKey) {
    const struct {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"a fresh file", "", "Pomoc - Vardel", "Dymki", "1", "[Pomoc - Vardel]\r\nDymki=1\r\n"},
        {"a value replaced in place", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nx=3\r\n", "A", "x", "9",
         "[A]\r\nx=9\r\ny=2\r\n[B]\r\nx=3\r\n"},
        {"names match without regard to case; the key keeps its spelling",
         "[menu PROGRAMU vardel]\r\nOPOZNIENIE=5\r\n", "Menu programu Vardel", "Opoznienie", "7",
         "[menu PROGRAMU vardel]\r\nOPOZNIENIE=7\r\n"},
        {"blanks around names", "  [ A ]  \r\n  x  =  1\r\n", "A", "x", "2", "  [ A ]  \r\nx=2\r\n"},
        {"a new key after the section's last line that is not blank",
         "[A]\r\nx=1\r\n; about y\r\n\r\n[B]\r\nz=3\r\n", "A", "y", "2",
         "[A]\r\nx=1\r\n; about y\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
        {"a new section at the end, comments and unknown sections kept",
         "; Vardel\r\n[Inne]\r\nklucz=tekst\r\n\r\n", "Rok szkolny", "Poczatek", "01-09",
         "; Vardel\r\n[Inne]\r\nklucz=tekst\r\n\r\n[Rok szkolny]\r\nPoczatek=01-09\r\n"},
        {"a commented-out key is not the key", "[A]\r\n;x=1\r\n", "A", "x", "2", "[A]\r\n;x=1\r\nx=2\r\n"},
        {"the first of two equal sections", "[A]\r\nx=1\r\n[a]\r\nx=2\r\n", "A", "x", "3",
         "[A]\r\nx=3\r\n[a]\r\nx=2\r\n"},
        {"LF line ends become CR LF, a missing last line end is added", "[A]\nx=1\ny=2", "A", "y", "3",
         "[A]\r\nx=1\r\ny=3\r\n"},
        {"an empty value", "[A]\r\nx=1\r\n", "A", "x", "", "[A]\r\nx=\r\n"},
        {"Polish letters in Windows-1250", "[A]\r\nx=\xb9\r\n", "A", "x", "Źle", "[A]\r\nx=\x8fle\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniText::withValue(bytes(c.before), QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                     QString::fromUtf8(c.value)),
                  bytes(c.after));
    }
}

TEST(IniFile, ReadingGivesTheValueOrEmptyText) {
    const QByteArray file = "; [Pomoc - Vardel]\r\n[pomoc - VARDEL]\r\n dymki = 1 \r\nquoted=\"a b\"\r\n"
                            "noequals\r\n[Rok szkolny]\r\nPoczatek=01-09\r\nKoniec=\xb3\r\n";
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Pomoc - Vardel", "Dymki", "1"},
        {"Pomoc - Vardel", "quoted", "a b"},
        {"Pomoc - Vardel", "noequals", ""},
        {"Pomoc - Vardel", "Poczatek", ""},
        {"Rok szkolny", "Poczatek", "01-09"},
        {"Rok szkolny", "Koniec", "ł"},
        {"Brak", "Dymki", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(IniText::value(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.value));
    }
}

TEST(IniFile, TheRoutinesReadAndWriteTheFileAndReportAFailedWrite) {
    QTemporaryDir folder;
    const QString missingFolder = folder.filePath(QStringLiteral("Ustawienia/Ustawienia.ini"));
    EXPECT_EQ(ReadIniString(QStringLiteral("A"), QStringLiteral("x"), missingFolder), QString());
    try {
        WriteIniString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"), missingFolder);
        FAIL() << "a file in a missing folder was written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemText(), QStringLiteral("Unable to write to ") + missingFolder);
    }
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("Ustawienia"))).exists()); // the folder is never made

    const QString path = folder.filePath(QStringLiteral("Ustawienia.ini"));
    WriteIniString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"), path);
    WriteIniString(QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("2"), path);
    EXPECT_EQ(readFileBytes(path), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
    EXPECT_EQ(ReadIniString(QStringLiteral("b"), QStringLiteral("Y"), path), QStringLiteral("2"));

    WriteProtection readOnly(path);
    EXPECT_THROW(WriteIniString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("0"), path),
                 FileError);
    EXPECT_EQ(readFileBytes(path), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
    EXPECT_EQ(ReadIniString(QStringLiteral("A"), QStringLiteral("x"), path), QStringLiteral("1"));
}

// A settings file that is a FIFO (reading would wait for a writer), a link to a file without end, or a
// regular file past 1 MiB reads as no settings file, and is never replaced by a write.
TEST(IniFile, WhatIsNoSettingsFileReadsAsNoneAndIsNeverReplaced) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString endless = folder.filePath(QStringLiteral("endless.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString huge = folder.filePath(QStringLiteral("huge.ini"));
    writeFileBytes(huge, QByteArray("[A]\r\nx=1\r\n") + QByteArray(1024 * 1024, ' '));
    const QString fits = folder.filePath(QStringLiteral("fits.ini"));
    writeFileBytes(fits, QByteArray("[A]\r\nx=1\r\n") + QByteArray(1024 * 1024 - 10, ' '));

    EXPECT_EQ(ReadIniString(QStringLiteral("A"), QStringLiteral("x"), fits), QStringLiteral("1"));
    for (const QString& path : {fifo, endless, huge}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ReadIniString(QStringLiteral("A"), QStringLiteral("x"), path), QString());
        EXPECT_THROW(WriteIniString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"), path),
                     FileError);
    }
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(QFileInfo(endless).symLinkTarget(), QStringLiteral("/dev/zero"));
    EXPECT_EQ(QFileInfo(huge).size(), 10 + 1024 * 1024);
}
