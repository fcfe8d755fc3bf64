#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "CalendarTestSupport.h"
#include "platform/FileError.h"
#include "platform/Windows1250.h"
#include "support/TestFiles.h"

namespace {

class SchoolSettingsFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString programFolder = folder.path() + QLatin1Char('/');
    QString path = SchoolSettings::path(programFolder);

    void SetUp() override { ASSERT_TRUE(QDir(programFolder).mkdir(QStringLiteral("Ustawienia"))); }

    static SchoolSettings full() {
        SchoolSettings settings;
        settings.voivodeship = Voivodeship::Lodzkie;
        settings.winterHolidayStarts = {day("2028-01-17"), day("2029-02-12")};
        settings.ownDaysOff = {{day("2026-10-14"), QStringLiteral("Dzień Edukacji Narodowej")},
                               {day("2026-11-10"), QString()}};
        return settings;
    }
};

void expectSame(const SchoolSettings& found, const SchoolSettings& expected) {
    EXPECT_EQ(found.voivodeship, expected.voivodeship);
    EXPECT_EQ(found.winterHolidayStarts, expected.winterHolidayStarts);
    ASSERT_EQ(found.ownDaysOff.size(), expected.ownDaysOff.size());
    for (size_t i = 0; i < found.ownDaysOff.size(); ++i) {
        EXPECT_EQ(found.ownDaysOff[i].date, expected.ownDaysOff[i].date);
        EXPECT_EQ(found.ownDaysOff[i].name, expected.ownDaysOff[i].name);
    }
}

} // namespace

// The file beside Ustawienia.ini, in Windows-1250 with CR LF, and read back as written.
TEST_F(SchoolSettingsFile, WrittenAndReadBack) {
    EXPECT_EQ(path, programFolder + QStringLiteral("Ustawienia/Szkola.ini"));
    full().write(path);
    EXPECT_EQ(readFileBytes(path),
              Windows1250::encode(QStringLiteral("[Szkola]\r\n"
                                                 "Wojewodztwo=łódzkie\r\n"
                                                 "[Ferie zimowe]\r\n"
                                                 "Poczatek1=2028-01-17\r\n"
                                                 "Poczatek2=2029-02-12\r\n"
                                                 "[Dni wolne]\r\n"
                                                 "Dzien1=2026-10-14 Dzień Edukacji Narodowej\r\n"
                                                 "Dzien2=2026-11-10\r\n")));
    expectSame(SchoolSettings::read(path), full());

    // Written again with less: nothing of the longer lists is left behind.
    SchoolSettings fewer;
    fewer.ownDaysOff = {{day("2027-05-04"), QStringLiteral("Matura")}};
    fewer.write(path);
    expectSame(SchoolSettings::read(path), fewer);
    EXPECT_EQ(readFileBytes(path),
              QByteArray("[Szkola]\r\nWojewodztwo=\r\n[Dni wolne]\r\nDzien1=2027-05-04 Matura\r\n"));
}

// No file, a folder in its place, an empty file: the defaults (no voivodeship, no days).
TEST_F(SchoolSettingsFile, MissingOrUnreadableMeansTheDefaults) {
    for (const char* what : {"missing", "a folder", "empty"}) {
        SCOPED_TRACE(what);
        if (QByteArray(what) == "a folder") {
            ASSERT_TRUE(QDir().mkdir(path));
        }
        if (QByteArray(what) == "empty") {
            ASSERT_TRUE(QDir().rmdir(path));
            writeFileBytes(path, QByteArray());
        }
        const SchoolSettings settings = SchoolSettings::read(path);
        EXPECT_FALSE(settings.voivodeship.has_value());
        EXPECT_TRUE(settings.ownDaysOff.empty());
        EXPECT_TRUE(settings.winterHolidayStarts.empty());
    }
}

// Hand-edited values the program cannot use are read as none and left out, never a failure; the
// good ones beside them stay. The numbered keys end at the first missing one.
TEST_F(SchoolSettingsFile, BadValuesAreReadAsNone) {
    writeFileBytes(path, Windows1250::encode(QStringLiteral("[szkola]\r\n"
                                                            "WOJEWODZTWO=  Śląskie \r\n"
                                                            "[Ferie zimowe]\r\n"
                                                            "Poczatek1=2028-01-18\r\n" // a Tuesday
                                                            "Poczatek2=17.01.2028\r\n"
                                                            "Poczatek3=2029-02-12\r\n"
                                                            "Poczatek4=2027-01-18\r\n" // the table's year
                                                            "Poczatek5=2028-06-19\r\n" // no two weeks left
                                                            "Poczatek6=2029-01-15\r\n" // 2028/29 again
                                                            "[Dni wolne]\r\n"
                                                            "Dzien1=2026-13-01\r\n"
                                                            "Dzien2=jutro\r\n"
                                                            "Dzien3=2026-11-10\r\n"
                                                            "Dzien4=2026-11-10x\r\n"
                                                            "Dzien5=2026-11-10 drugi raz\r\n"
                                                            "Dzien6=  2027-05-04   Matura   ustna \r\n"
                                                            "Dzien8=2027-06-01\r\n")));
    SchoolSettings expected;
    expected.voivodeship = Voivodeship::Slaskie;
    expected.winterHolidayStarts = {day("2029-02-12")};
    expected.ownDaysOff = {{day("2026-11-10"), QString()},
                           {day("2027-05-04"), QStringLiteral("Matura ustna")}};
    expectSame(SchoolSettings::read(path), expected);

    for (const char* unknown : {"mazowsze", "slaskie", "mazowieckie i lubelskie", "16"}) {
        writeFileBytes(path, QByteArray("[Szkola]\r\nWojewodztwo=") + unknown + "\r\n");
        EXPECT_FALSE(SchoolSettings::read(path).voivodeship.has_value()) << unknown;
    }
}

// A write that cannot be made throws FileError naming the file, and leaves the old file whole.
TEST_F(SchoolSettingsFile, AFailedWriteKeepsTheOldFile) {
    full().write(path);
    const QByteArray before = readFileBytes(path);
    {
        WriteProtection readOnly(path);
        try {
            SchoolSettings().write(path);
            ADD_FAILURE() << "a write-protected file was replaced";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.systemText().startsWith(QStringLiteral("Szkola.ini: "))) << error.what();
        }
    }
    EXPECT_EQ(readFileBytes(path), before);
    EXPECT_THROW(full().write(programFolder + QStringLiteral("brak/Szkola.ini")), FileError);
}

// What the settings window checks before it stores: the first bad value, named in Polish.
TEST(SchoolSettingsText, TheWindowsValuesAreCheckedWithAMessageNamingTheBadOne) {
    const struct {
        const char* voivodeship;
        std::vector<const char*> ownDaysOff;
        std::vector<const char*> winterStarts;
        const char* problem; // nullptr: none
    } cases[] = {
        {"", {}, {}, nullptr},
        {"kujawsko-pomorskie",
         {"2026-10-14 Dzień Edukacji Narodowej", "", "2026-11-10"},
         {"2028-01-17"},
         nullptr},
        {"Mazowsze", {}, {}, "Nie ma województwa „Mazowsze”: wybierz jedno z szesnastu albo żadne."},
        {"",
         {"14.10.2026 DEN"},
         {},
         "Dzień wolny „14.10.2026 DEN” nie zaczyna się datą w postaci rrrr-mm-dd (na przykład 2026-11-10)."},
        {"",
         {"2026-02-30"},
         {},
         "Dzień wolny „2026-02-30” nie zaczyna się datą w postaci rrrr-mm-dd (na przykład 2026-11-10)."},
        {"", {"2026-11-10", "2026-11-10 Wycieczka"}, {}, "Dzień wolny 2026-11-10 jest na liście dwa razy."},
        {"opolskie",
         {},
         {"styczeń"},
         "Początek ferii zimowych „styczeń” nie jest datą w postaci rrrr-mm-dd (na przykład 2028-01-17)."},
        {"opolskie",
         {},
         {"2028-01-15"},
         "Ferie zimowe zaczynają się w poniedziałek, a 2028-01-15 to sobota."},
        {"opolskie",
         {},
         {"2027-01-18"},
         "Ferie zimowe roku szkolnego 2026/2027 są znane dla każdego województwa: początek 2027-01-18 nie "
         "jest "
         "potrzebny."},
        {"opolskie",
         {},
         {"2028-06-12"},
         "Dwa tygodnie ferii zimowych od 2028-06-12 nie mieszczą się w roku szkolnym: zajęcia roku 2027/2028 "
         "kończą się 2028-06-23."},
        {"opolskie",
         {},
         {"2028-07-10"},
         "Dwa tygodnie ferii zimowych od 2028-07-10 nie mieszczą się w roku szkolnym: zajęcia roku 2027/2028 "
         "kończą się 2028-06-23."},
        {"opolskie",
         {},
         {"2028-01-17", "2028-02-14"},
         "Rok szkolny 2027/2028 ma dwa początki ferii zimowych: 2028-01-17 i 2028-02-14."},
        {"Mazowsze", {"jutro"}, {}, "Nie ma województwa „Mazowsze”: wybierz jedno z szesnastu albo żadne."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem != nullptr ? c.problem : "no problem");
        SchoolSettingsText text;
        text.voivodeship = QString::fromUtf8(c.voivodeship);
        for (const char* line : c.ownDaysOff)
            text.ownDaysOff << QString::fromUtf8(line);
        for (const char* line : c.winterStarts)
            text.winterHolidayStarts << QString::fromUtf8(line);
        const std::optional<QString> problem = text.problem();
        if (c.problem == nullptr)
            EXPECT_FALSE(problem.has_value()) << problem.value_or(QString()).toStdString();
        else
            EXPECT_EQ(problem.value_or(QString()), QString::fromUtf8(c.problem));
    }
}

// The window's texts and the settings, both ways: what the window shows is what it stores.
TEST(SchoolSettingsText, TextsOfTheSettingsGiveTheSameSettings) {
    SchoolSettings settings;
    settings.voivodeship = Voivodeship::WarminskoMazurskie;
    settings.winterHolidayStarts = {day("2028-01-17")};
    settings.ownDaysOff = {{day("2027-05-04"), QStringLiteral("Matura")}, {day("2027-06-01"), QString()}};
    const SchoolSettingsText text = SchoolSettingsText::of(settings);
    EXPECT_EQ(text.voivodeship, QStringLiteral("warmińsko-mazurskie"));
    EXPECT_EQ(text.ownDaysOff,
              QStringList({QStringLiteral("2027-05-04 Matura"), QStringLiteral("2027-06-01")}));
    EXPECT_EQ(text.winterHolidayStarts, QStringList{QStringLiteral("2028-01-17")});
    EXPECT_FALSE(text.problem().has_value());
    expectSame(text.settings(), settings);
}
