/*
 * Checks the reading and writing of INI settings on three levels. IniText works on file bytes in
 * memory, ReadIniString and WriteIniString do the same against a path, and ProgramSettings maps
 * its fields to sections and keys of such a file. Tables of byte strings pin the text rules, and
 * temporary folders hold the files for the rest. Reading reports trouble as empty text, while a
 * write that can't be done throws FileError and leaves what is at the path as it was.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "diary/ProgramSettings.h"
#include "platform/FileError.h"
#include "platform/PlikiINI.h"
#include "support/TestFiles.h"

namespace {

// Takes the bytes up to the first zero with no decoding, so an escape such as \xb9 stays the
// single byte a Windows-1250 file holds.
QByteArray bytes(const char* text) {
    return QByteArray(text);
}

} // namespace

// Each case is a whole file before and after one write, so a stray change to a neighbouring line,
// section or comment fails it as surely as a wrong value.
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
        // File contents are compared as raw bytes, while section, key and value are decoded from
        // UTF-8 first. In the last case the two UTF-8 bytes of "Ź" must therefore end up as the
        // one byte \x8f.
        EXPECT_EQ(IniText::withValue(bytes(c.before), QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                     QString::fromUtf8(c.value)),
                  bytes(c.after));
    }
}

// Empty text covers several situations alike: a section or key that isn't there, and a line
// without "=". A caller can't tell them apart by the result.
TEST(IniFile, ReadingGivesTheValueOrEmptyText) {
    // The commented-out header on the first line must not open a section, the real one differs
    // from the name asked for in case, and " dymki = 1 " has blanks that must go. The byte \xb3 is
    // "ł" in Windows-1250.
    const QByteArray file = "; [Pomoc - Vardel]\r\n[pomoc - VARDEL]\r\n dymki = 1 \r\nquoted=\"a b\"\r\n"
                            "noequals\r\n[Rok szkolny]\r\nPoczatek=01-09\r\nKoniec=\xb3\r\n";
    // "Poczatek" is asked for in two sections: it stands under "Rok szkolny", so the search under
    // "Pomoc - Vardel" has to stop at the next header and give nothing.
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
    // Neither the file nor its folder exists, so the read gives empty text without complaint,
    // while the write has to throw.
    const QString missingFolder = folder.filePath(QStringLiteral("Ustawienia/Ustawienia.ini"));
    EXPECT_EQ(ReadIniString(QStringLiteral("A"), QStringLiteral("x"), missingFolder), QString());
    try {
        WriteIniString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"), missingFolder);
        // Reached just when no exception came; FAIL() then ends the test at once.
        FAIL() << "a file in a missing folder was written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemText(), QStringLiteral("Unable to write to ") + missingFolder);
    }
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("Ustawienia"))).exists()); // the folder is never made

    const QString path = folder.filePath(QStringLiteral("Ustawienia.ini"));
    WriteIniString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"), path);
    // The first write created the file, and this one must add section B behind A instead of
    // starting the file afresh.
    WriteIniString(QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("2"), path);
    EXPECT_EQ(readFileBytes(path), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
    EXPECT_EQ(ReadIniString(QStringLiteral("b"), QStringLiteral("Y"), path), QStringLiteral("2"));

    // Declared after the two writes that must succeed, and in force until the test ends. Reading
    // still has to work under it, as the checks below show.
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
    // Mode 0600 lets the owner read and write, so it is the kind of file, not its permissions,
    // that has to be refused.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString endless = folder.filePath(QStringLiteral("endless.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString huge = folder.filePath(QStringLiteral("huge.ini"));
    // The section and key take 10 bytes, so this file has 10 + 1048576 = 1048586 bytes, 10 past
    // the limit.
    writeFileBytes(huge, QByteArray("[A]\r\nx=1\r\n") + QByteArray(1024 * 1024, ' '));
    const QString fits = folder.filePath(QStringLiteral("fits.ini"));
    // Here the padding is 10 bytes shorter, which makes exactly 1048576 bytes: a file of just 1
    // MiB is still accepted.
    writeFileBytes(fits, QByteArray("[A]\r\nx=1\r\n") + QByteArray(1024 * 1024 - 10, ' '));

    EXPECT_EQ(ReadIniString(QStringLiteral("A"), QStringLiteral("x"), fits), QStringLiteral("1"));
    for (const QString& path : {fifo, endless, huge}) {
        SCOPED_TRACE(path.toStdString());
        // The huge file does hold x=1, so empty text shows that it is refused as a whole and not
        // read up to the limit.
        EXPECT_EQ(ReadIniString(QStringLiteral("A"), QStringLiteral("x"), path), QString());
        EXPECT_THROW(WriteIniString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"), path),
                     FileError);
    }
    // Looks at the paths themselves: a save that put a new file in place of the old one would turn
    // the FIFO or the link into a regular file.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(QFileInfo(endless).symLinkTarget(), QStringLiteral("/dev/zero"));
    EXPECT_EQ(QFileInfo(huge).size(), 10 + 1024 * 1024);
}

namespace {

// Gives each field a text of its own, so two fields swapped in reading or writing can't go
// unnoticed. Texts such as "a" also show that values pass through as they are, without being
// checked for sense.
ProgramSettings distinctSettings() {
    ProgramSettings settings;
    settings.autostart = QStringLiteral("a");
    settings.hints = QStringLiteral("h");
    settings.animation = QStringLiteral("m");
    settings.delay = QStringLiteral("40");
    settings.yearStart = QStringLiteral("02-09");
    settings.yearEnd = QStringLiteral("27-06");
    settings.opacity = QStringLiteral("200");
    settings.opacityOn = QStringLiteral("0");
    return settings;
}

// Compares field by field and goes on after a mismatch, so one run names all the fields that
// differ. A field added to ProgramSettings needs a line here and a distinct value in
// distinctSettings, or these tests won't notice it.
void expectSameSettings(const ProgramSettings& read, const ProgramSettings& written) {
    EXPECT_EQ(read.autostart, written.autostart);
    EXPECT_EQ(read.hints, written.hints);
    EXPECT_EQ(read.animation, written.animation);
    EXPECT_EQ(read.delay, written.delay);
    EXPECT_EQ(read.yearStart, written.yearStart);
    EXPECT_EQ(read.yearEnd, written.yearEnd);
    EXPECT_EQ(read.opacity, written.opacity);
    EXPECT_EQ(read.opacityOn, written.opacityOn);
}

} // namespace

// A new settings file gets the sections and keys in the order the earlier program wrote them.
TEST(ProgramSettings, AWriteToANewFileLaysTheSectionsInTheirOrder) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Ustawienia.ini"));
    const ProgramSettings written = distinctSettings();
    written.write(path);
    EXPECT_EQ(readFileBytes(path), QByteArray("[Vardel - Menu]\r\nAutostart=a\r\n"
                                              "[Pomoc - Vardel]\r\nDymki=h\r\n"
                                              "[Menu programu Vardel]\r\nAnimacja=m\r\nOpoznienie=40\r\n"
                                              "[Rok szkolny]\r\nPoczatek=02-09\r\nKoniec=27-06\r\n"
                                              "[Przezroczystosc]\r\nWartosc=200\r\nWlacz=0\r\n"));
    expectSameSettings(ProgramSettings::read(path), written);
}

// Each value is read from its own section and key, wherever the file keeps them and however it spells
// their letters' case; an unknown key or section is no value.
TEST(ProgramSettings, EachValueComesFromItsOwnSectionAndKey) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Ustawienia.ini"));
    // Sections and keys stand in another order than a write gives them. The [Menu] section is a
    // decoy: its Autostart and Dymki hold "x", which would show up if keys were looked for without
    // regard to their section.
    writeFileBytes(path, QByteArray("[przezroczystosc]\r\nwlacz=0\r\nWARTOSC=200\r\n"
                                    "[Rok szkolny]\r\nKoniec=27-06\r\nPoczatek=02-09\r\n"
                                    "[Menu programu Vardel]\r\nOpoznienie=40\r\nAnimacja=m\r\n"
                                    "[Menu]\r\nAutostart=x\r\nDymki=x\r\n"
                                    "[Pomoc - Vardel]\r\nDymki=h\r\n"
                                    "[Vardel - Menu]\r\nAutostart=a\r\n"));
    expectSameSettings(ProgramSettings::read(path), distinctSettings());

    // A file that doesn't exist gives the same settings as a default-constructed object, with no
    // exception.
    const ProgramSettings none = ProgramSettings::read(folder.filePath(QStringLiteral("brak.ini")));
    expectSameSettings(none, ProgramSettings());
}

// A store over an existing file changes the values' lines only; one that cannot write leaves the file
// as it was and says so.
TEST(ProgramSettings, AStoreChangesOnlyTheValuesAndReportsAFailedWrite) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Ustawienia.ini"));
    const QByteArray before("; moje\r\n[Rok szkolny]\r\nKoniec=01-07\r\n[Inne]\r\nx=1\r\n");
    writeFileBytes(path, before);
    // Just yearEnd is set. The other fields are still empty and are written as "key=", not left
    // out.
    ProgramSettings settings;
    settings.yearEnd = QStringLiteral("30-06");
    settings.write(path);
    // Koniec is replaced on its own line, and Poczatek, new to that section, goes right after it.
    // The sections the file lacked follow [Inne] in the order a new file would have them.
    EXPECT_EQ(readFileBytes(path), QByteArray("; moje\r\n[Rok szkolny]\r\nKoniec=30-06\r\nPoczatek=\r\n"
                                              "[Inne]\r\nx=1\r\n"
                                              "[Vardel - Menu]\r\nAutostart=\r\n"
                                              "[Pomoc - Vardel]\r\nDymki=\r\n"
                                              "[Menu programu Vardel]\r\nAnimacja=\r\nOpoznienie=\r\n"
                                              "[Przezroczystosc]\r\nWartosc=\r\nWlacz=\r\n"));

    const QByteArray stored = readFileBytes(path);
    WriteProtection readOnly(path);
    // Each value here differs from the stored one, so a write that got through even one key before
    // failing would change the bytes compared below.
    EXPECT_THROW(distinctSettings().write(path), FileError);
    EXPECT_EQ(readFileBytes(path), stored);
}

TEST(ProgramSettings, OnlyTheTextOneIsAFlagThatIsOn) {
    EXPECT_TRUE(ProgramSettings::isOn(ProgramSettings::flag(true)));
    EXPECT_FALSE(ProgramSettings::isOn(ProgramSettings::flag(false)));
    EXPECT_EQ(ProgramSettings::flag(true), QStringLiteral("1"));
    EXPECT_EQ(ProgramSettings::flag(false), QStringLiteral("0"));
    // The comparison is with the exact text: "01" and " 1" would equal 1 as numbers or after
    // trimming, yet they count as off.
    for (const char* text : {"", "0", "2", "01", " 1", "tak"})
        EXPECT_FALSE(ProgramSettings::isOn(QString::fromLatin1(text))) << text;
}
