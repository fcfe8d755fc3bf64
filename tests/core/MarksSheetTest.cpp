#include <gtest/gtest.h>

#include "diary/MarksSheet.h"
#include "support/TestDiary.h"

namespace {

const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray MarksHeading = "Data;Dzień;Przedmiot;Ocena;Wartość;Rodzaj;Waga;Okres;Rok szkolny\r\n";
const QByteArray AveragesHeading =
    "Rok szkolny;Przedmiot;Średnia I;Średnia II;Średnia roczna;Ocena I;Ocena II;Ocena roczna\r\n";

// The sheet's lines between the marks' heading and the empty line.
QList<QByteArray> markLines(const QByteArray& sheet) {
    const QList<QByteArray> lines = sheet.split('\n');
    QList<QByteArray> marks;
    for (qsizetype i = 1; i < lines.size() && lines[i] != "\r"; ++i)
        marks << lines[i].chopped(1);
    return marks;
}

} // namespace

// Two school years of the real days of classes (2003/04 ends on Friday 25 June 2004), the second term
// from Monday 19 January: each counted mark is a row with its category from the day's test and quiz
// fields; notes, pluses, an unreadable "4.5" and a mark of the summer holidays are no row.
TEST(MarksSheet, ARowForEveryCountedMarkThenEachSubjectsAveragesYearByYear) {
    TestDiaryDays diary;
    diary.add({"2003-10-06",
               {{"Matematyka", "4 nb +"}, {"", "5"}, {"Fizyka", "4.5"}, {"Chemia", ""}},
               "Matematyka – ułamki"});
    diary.add({"2004-01-19", {{" Matematyka ", "5w1.5"}, {"Fizyka", "3-"}}, "", "Fiz"});
    diary.add({"2004-06-28", {{"Matematyka", "1"}}}); // after the last day of classes
    diary.add({"2004-09-06", {{"Matematyka", "6"}}});

    const QByteArray expected = Bom + MarksHeading +
                                "2003-10-06;Poniedziałek;Matematyka;4;4;sprawdzian;3;1;2003/2004\r\n"
                                "2003-10-06;Poniedziałek;bez przedmiotu;5;5;ocena;1;1;2003/2004\r\n"
                                "2004-01-19;Poniedziałek;Matematyka;5w1.5;5;ocena;1,5;2;2003/2004\r\n"
                                "2004-01-19;Poniedziałek;Fizyka;3-;2,75;kartkówka;2;2;2003/2004\r\n"
                                "2004-09-06;Poniedziałek;Matematyka;6;6;ocena;1;1;2004/2005\r\n"
                                "\r\n" +
                                AveragesHeading +
                                "2003/2004;Fizyka;;2,75;2,75;;3;3\r\n"
                                "2003/2004;Matematyka;4,00;5,00;4,33;4;5;4\r\n"
                                "2003/2004;bez przedmiotu;5,00;;5,00;5;;5\r\n"
                                "2004/2005;Matematyka;6,00;;6,00;6;;6\r\n";
    EXPECT_EQ(marksSheet(diary.days, MarkCounting()).toStdString(), expected.toStdString());
    EXPECT_EQ(marksSheet({}, MarkCounting()), Bom + MarksHeading + "\r\n" + AveragesHeading);
}

// The pupil's own year and rules: 1 September to 1 August takes in the summer's mark, the values of
// "+" and "-" and the weights are theirs, and the year's average is the mean of the terms.
TEST(MarksSheet, ThePupilsYearAndRulesCountTheirWay) {
    TestDiaryDays diary;
    diary.add({"2003-10-06", {{"Matematyka", "4+ 3"}}, "Matematyka"});
    diary.add({"2004-06-28", {{"Matematyka", "2-"}}});
    MarkCounting counting{
        MarkYears::fromSettings(QStringLiteral("01-09"), QStringLiteral("01-08"), QLatin1Char('-')), {}};
    counting.rules.testWeight = 4;
    counting.rules.plusValue = 0.33;
    counting.rules.minusValue = 0.33;
    counting.rules.yearAverage = SchoolMarks::YearAverage::TermMean;
    const QByteArray sheet = marksSheet(diary.days, counting);
    EXPECT_EQ(markLines(sheet),
              QList<QByteArray>({"2003-10-06;Poniedziałek;Matematyka;4+;4,33;sprawdzian;4;1;2003/2004",
                                 "2003-10-06;Poniedziałek;Matematyka;3;3;sprawdzian;4;1;2003/2004",
                                 "2004-06-28;Poniedziałek;Matematyka;2-;1,67;ocena;1;2;2003/2004"}));
    // Term 1 (4,33 + 3) / 2 = 3,665; term 2 1,67; the year the mean of the two, 2,6675.
    EXPECT_TRUE(sheet.endsWith("2003/2004;Matematyka;3,67;1,67;2,67;3;1;2\r\n")) << sheet.toStdString();
}

TEST(MarksSheet, EveryWeekdayByItsPolishName) {
    TestDiaryDays diary;
    const char* const keys[] = {"2004-03-08", "2004-03-09", "2004-03-10", "2004-03-11",
                                "2004-03-12", "2004-03-13", "2004-03-14"};
    for (const char* key : keys)
        diary.add({key, {{"Matematyka", "5"}}});
    QStringList weekdays;
    for (const QByteArray& line : markLines(marksSheet(diary.days, MarkCounting())))
        weekdays << QString::fromUtf8(line.split(';').value(1));
    EXPECT_EQ(weekdays.join(QLatin1Char(' ')),
              QString::fromUtf8("Poniedziałek Wtorek Środa Czwartek Piątek Sobota Niedziela"));
}

TEST(MarksSheet, FieldsAreQuotedWhereTheSeparatorQuotesOrLineBreaksNeedIt) {
    const struct {
        const char* subject;
        const char* field; // as written in the row
    } cases[] = {
        {"Pan \"Tadeusz\"; cz,1", "\"Pan \"\"Tadeusz\"\"; cz,1\""},
        {"\"", "\"\"\"\""},
        {"Polski, lektura", "Polski, lektura"},
        {"Muzyka\r\nchór", "\"Muzyka\r\nchór\""},
        {"Muzyka\nchór", "\"Muzyka\nchór\""},
        {"Muzyka\rchór", "\"Muzyka\rchór\""},
        {"a'b", "a'b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        TestDiaryDays diary;
        diary.add({"2004-03-09", {{c.subject, "5"}}});
        const QByteArray sheet = marksSheet(diary.days, MarkCounting());
        const QByteArray row = QByteArray("2004-03-09;Wtorek;") + c.field + ";5;5;ocena;1;2;2003/2004\r\n";
        EXPECT_TRUE(sheet.startsWith(QByteArray(Bom + MarksHeading + row))) << sheet.toStdString();
        EXPECT_TRUE(sheet.endsWith(QByteArray(QByteArray("2003/2004;") + c.field + ";;5,00;5,00;;5;5\r\n")))
            << sheet.toStdString();
    }
}

// The school year of the marks: the real days of classes unless the pupil set days of their own.
TEST(MarkYears, ThePupilsOwnDaysOrElseTheDaysOfClasses) {
    const struct {
        const char* start;
        const char* end;
        bool own;
        QDate first; // of the school year 2003/04
        QDate last;
    } cases[] = {
        {"", "", false, {2003, 9, 1}, {2004, 6, 25}},
        {"01-09", "01-07", false, {2003, 9, 1}, {2004, 6, 25}}, // the standard settings
        {"01-09", "30-06", false, {2003, 9, 1}, {2004, 6, 25}},
        {"3l-09", "31-06", false, {2003, 9, 1}, {2004, 6, 25}}, // neither reads
        {"01-09", "", false, {2003, 9, 1}, {2004, 6, 25}},
        {"02-09", "01-07", true, {2003, 9, 2}, {2004, 7, 1}},
        {"01-09", "20-06", true, {2003, 9, 1}, {2004, 6, 20}},
        {"15-08", "", true, {2003, 8, 15}, {2004, 6, 30}},
        {"01-02", "31-01", true, {2003, 2, 1}, {2004, 1, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        const MarkYears years = MarkYears::fromSettings(QString::fromLatin1(c.start),
                                                        QString::fromLatin1(c.end), QLatin1Char('-'));
        EXPECT_EQ(years.pupilsOwn(), c.own);
        const SchoolYear year = years.year(2003);
        EXPECT_EQ(year.first, c.first);
        EXPECT_EQ(year.last, c.last);
        EXPECT_EQ(years.containing(c.first).startYear, 2003);
        EXPECT_EQ(years.containing(c.first.addDays(-1)).startYear, 2002);
    }
    // In the summer holidays, the year just ended; 1 September 2007 was a Saturday, classes began on
    // Monday the 3rd.
    EXPECT_EQ(MarkYears().containing({2004, 8, 31}).startYear, 2003);
    EXPECT_EQ(MarkYears().year(2007).first, QDate(2007, 9, 3));
    EXPECT_EQ(MarkYears().containing({2007, 9, 2}).startYear, 2006);
    // Where the school calendar has no days of classes, the settings' days.
    const MarkYears standard =
        MarkYears::fromSettings(QStringLiteral("01-09"), QStringLiteral("01-07"), QLatin1Char('-'));
    EXPECT_EQ(standard.year(9999).last, QDate(10000, 7, 1));
    EXPECT_EQ(MarkYears().year(1500).first, QDate(1500, 9, 1));
    EXPECT_EQ(MarkYears().year(1500).last, QDate(1501, 6, 30));
}
