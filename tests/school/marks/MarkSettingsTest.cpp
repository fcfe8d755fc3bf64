#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/FileError.h"
#include "school/marks/MarkSettings.h"
#include "support/TestFiles.h"

using namespace SchoolMarks;

namespace {

std::string describe(const MarkRules& rules) {
    QStringList parts;
    for (double value :
         {rules.testWeight, rules.quizWeight, rules.ordinaryWeight, rules.plusValue, rules.minusValue})
        parts << QString::number(value);
    parts << QString::number(rules.activityMarks) << QString::number(rules.plusesPerMark)
          << QString::number(rules.plusesMark) << QString::number(rules.minusesPerMark)
          << QString::number(rules.minusesMark)
          << (rules.secondTermStart
                  ? QStringLiteral("%1.%2").arg(rules.secondTermStart->day).arg(rules.secondTermStart->month)
                  : QStringLiteral("default"))
          << (rules.yearAverage == YearAverage::AllMarks ? QStringLiteral("all") : QStringLiteral("terms"));
    for (double threshold : rules.thresholds)
        parts << QString::number(threshold);
    return parts.join(QLatin1Char(' ')).toStdString();
}

MarkRules otherRules() {
    MarkRules rules;
    rules.testWeight = 4;
    rules.quizWeight = 2.5;
    rules.ordinaryWeight = 0.75;
    rules.plusValue = 0.33;
    rules.minusValue = 0.33;
    rules.activityMarks = true;
    rules.plusesPerMark = 5;
    rules.plusesMark = 6;
    rules.minusesPerMark = 4;
    rules.minusesMark = 2;
    rules.secondTermStart = DayMonth{3, 2};
    rules.yearAverage = YearAverage::TermMean;
    rules.thresholds = {1.6, 2.6, 3.6, 4.6, 5.3};
    return rules;
}

class MarkSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("Ustawienia")));
        m_path = markSettingsPath(m_folder.path() + QLatin1Char('/'));
    }
    QTemporaryDir m_folder;
    QString m_path;
};

} // namespace

// The rules written and read back; the file's other lines stay where they were.
TEST_F(MarkSettingsFile, WrittenAndReadBack) {
    EXPECT_TRUE(m_path.endsWith(QStringLiteral("/Ustawienia/Oceny.ini")));
    writeFileBytes(m_path, "; Vardel\r\n[Inne]\r\nklucz=tekst\r\n");
    MarkSettings::of(otherRules()).write(m_path);
    EXPECT_EQ(readFileBytes(m_path),
              QByteArray("; Vardel\r\n[Inne]\r\nklucz=tekst\r\n"
                         "[Wagi]\r\nSprawdzian=4\r\nKartkowka=2,5\r\nOcena=0,75\r\n"
                         "[Plusy i minusy]\r\nPlus=0,33\r\nMinus=0,33\r\nNaOceny=1\r\n"
                         "PlusyNaOcene=5\r\nOcenaZaPlusy=6\r\nMinusyNaOcene=4\r\n"
                         "OcenaZaMinusy=2\r\n"
                         "[Okresy]\r\nDrugiOkres=03-02\r\nSredniaRoczna=okresy\r\n"
                         "[Progi]\r\nNa2=1,6\r\nNa3=2,6\r\nNa4=3,6\r\nNa5=4,6\r\nNa6=5,3\r\n"));
    const MarkSettings read = MarkSettings::read(m_path);
    EXPECT_EQ(describe(read.rules()), describe(otherRules()));
    EXPECT_TRUE(read.problems().isEmpty());

    // Written again with the defaults: the same lines change, nothing is added.
    MarkSettings::of(MarkRules()).write(m_path);
    EXPECT_EQ(describe(MarkSettings::read(m_path).rules()), describe(MarkRules()));
    EXPECT_TRUE(
        readFileBytes(m_path).startsWith("; Vardel\r\n[Inne]\r\nklucz=tekst\r\n[Wagi]\r\nSprawdzian=3\r\n"));
    EXPECT_TRUE(readFileBytes(m_path).contains("\r\nDrugiOkres=\r\n"));
}

TEST_F(MarkSettingsFile, AMissingFileGivesTheDefaults) {
    const MarkSettings read = MarkSettings::read(m_path);
    for (const QString& text : read.texts)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(describe(read.rules()), describe(MarkRules()));
    EXPECT_EQ(describe(MarkSettings::read(m_folder.filePath(QStringLiteral("nowhere/Oceny.ini"))).rules()),
              describe(MarkRules()));
}

// A damaged or out-of-range value reads as its default, the others as written.
TEST_F(MarkSettingsFile, DamagedValuesFallBackToTheirDefaults) {
    const struct {
        const char* name;
        const char* file;
        const char* rules; // describe()
    } cases[] = {
        {"words and out of range",
         "[Wagi]\r\nSprawdzian=abc\r\nKartkowka=11\r\nOcena=2.5\r\n"
         "[Plusy i minusy]\r\nPlus=1,5\r\nMinus=-0,25\r\nNaOceny=2\r\nPlusyNaOcene=0\r\nOcenaZaPlusy=7\r\n"
         "MinusyNaOcene=2\r\nOcenaZaMinusy=1,5\r\n"
         "[Okresy]\r\nDrugiOkres=31-02\r\nSredniaRoczna=srednia\r\n",
         "3 2 2.5 0.5 0.25 0 3 5 2 1 default all 1.75 2.75 3.75 4.75 5.5"},
        {"one threshold out of range", "[Progi]\r\nNa2=1,5\r\nNa3=2,5\r\nNa4=9\r\nNa5=4,5\r\nNa6=5,3\r\n",
         "3 2 1 0.5 0.25 0 3 5 3 1 default all 1.5 2.5 3.75 4.5 5.3"},
        {"thresholds not rising: all default",
         "[Progi]\r\nNa2=1,5\r\nNa3=3,8\r\nNa4=3,5\r\nNa5=4,5\r\nNa6=5,3\r\n",
         "3 2 1 0.5 0.25 0 3 5 3 1 default all 1.75 2.75 3.75 4.75 5.5"},
        {"letter case, blanks and quotes",
         "[WAGI]\r\n sprawdzian = 5 \r\n[okresy]\r\nsredniaroczna=\"OKRESY\"\r\n"
         "drugiokres= 01-02 \r\n",
         "5 2 1 0.5 0.25 0 3 5 3 1 1.2 terms 1.75 2.75 3.75 4.75 5.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(m_path, QByteArray(c.file));
        EXPECT_EQ(describe(MarkSettings::read(m_path).rules()), c.rules);
    }
    const char garbage[] = "\x00\x01\xff[\r\n=\r\nSprawdzian=\x00\x1a";
    writeFileBytes(m_path, QByteArray(garbage, sizeof garbage - 1));
    EXPECT_EQ(describe(MarkSettings::read(m_path).rules()), describe(MarkRules()));
}

// What the window refuses, each message naming the value and what was typed.
TEST(MarkSettings, TheWindowsCheck) {
    const struct {
        MarkSettings::Value value;
        const char* text;
        const char* message; // "" when the text is right
    } cases[] = {
        {MarkSettings::TestWeight, "abc",
         "Waga sprawdzianu: „abc” to zła wartość – wpisz liczbę od 0 do 10."},
        {MarkSettings::TestWeight, "10", ""},
        {MarkSettings::TestWeight, "10,5",
         "Waga sprawdzianu: „10,5” to zła wartość – wpisz liczbę od 0 do 10."},
        {MarkSettings::QuizWeight, "1.5", ""},
        {MarkSettings::OrdinaryWeight, "",
         "Waga zwykłej oceny: „” to zła wartość – wpisz liczbę od 0 do 10."},
        {MarkSettings::PlusValue, "0,33", ""},
        {MarkSettings::PlusValue, "1", "Wartość plusa: „1” to zła wartość – wpisz liczbę od 0 do 0,99."},
        {MarkSettings::MinusValue, "-0,25",
         "Wartość minusa: „-0,25” to zła wartość – wpisz liczbę od 0 do 0,99."},
        {MarkSettings::ActivityMarks, "tak",
         "Plusy i minusy jako oceny: „tak” to zła wartość – wpisz 1 (tak) albo 0 (nie)."},
        {MarkSettings::PlusesPerMark, "0",
         "Plusów na ocenę: „0” to zła wartość – wpisz liczbę całkowitą od 1 do 20."},
        {MarkSettings::PlusesMark, "6", ""},
        {MarkSettings::MinusesMark, "0", "Ocena za minusy: „0” to zła wartość – wpisz ocenę od 1 do 6."},
        {MarkSettings::SecondTermStart, "", ""},
        {MarkSettings::SecondTermStart, "30-02",
         "Początek II okresu: „30-02” to zła wartość – wpisz dzień i miesiąc, np. 03-02, albo nic (pierwszy "
         "poniedziałek od 15 stycznia)."},
        {MarkSettings::YearAverageRule, "Okresy", ""},
        {MarkSettings::YearAverageRule, "obie",
         "Średnia roczna: „obie” to zła wartość – wpisz „oceny” (średnia wszystkich ocen) albo „okresy” "
         "(średnia dwóch okresów)."},
        {MarkSettings::Threshold2, "0,5", "Próg oceny 2: „0,5” to zła wartość – wpisz liczbę od 1 do 6."},
        {MarkSettings::Threshold4, "2,75",
         "Próg oceny 4: „2,75” to zła wartość – wpisz liczbę większą niż próg oceny 3 (2,75)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MarkSettings::label(c.value).toStdString() + " " + c.text);
        MarkSettings settings = MarkSettings::of(MarkRules());
        settings.texts[c.value] = QString::fromUtf8(c.text);
        const QList<SettingProblem> problems = settings.problems();
        if (*c.message == 0) {
            EXPECT_TRUE(problems.isEmpty());
            continue;
        }
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems[0].value, c.value);
        EXPECT_EQ(problems[0].message, QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(MarkSettings::of(otherRules()).problems().isEmpty());
}

// A write that fails says so, and leaves the old file as it was.
TEST_F(MarkSettingsFile, AFailedWriteKeepsTheOldFile) {
    writeFileBytes(m_path, "[Wagi]\r\nSprawdzian=5\r\n");
    {
        WriteProtection protection(m_path);
        EXPECT_THROW(MarkSettings::of(otherRules()).write(m_path), FileError);
    }
    EXPECT_EQ(readFileBytes(m_path), QByteArray("[Wagi]\r\nSprawdzian=5\r\n"));

    const QString noFolder = m_folder.filePath(QStringLiteral("nowhere/Oceny.ini"));
    EXPECT_THROW(MarkSettings::of(otherRules()).write(noFolder), FileError);

    // Something that is no file in its place is not replaced.
    ASSERT_TRUE(QFile::remove(m_path));
    ASSERT_TRUE(QDir().mkdir(m_path));
    try {
        MarkSettings::of(otherRules()).write(m_path);
        ADD_FAILURE() << "a folder replaced";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.systemText().startsWith(QStringLiteral("Oceny.ini: ")));
    }
    EXPECT_TRUE(QFileInfo(m_path).isDir());
}
