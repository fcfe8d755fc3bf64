/*
 * Checks the functions that turn dates into Polish text against fixed tables, without a window or
 * a file. Captions use the month's nominative and running text its genitive, so the two forms are
 * compared side by side for the same dates. A date or month that does not exist must give an empty
 * string in each function.
 */
#include <gtest/gtest.h>

#include <limits>

#include "forms/main/PolishDateCaption.h"
#include "platform/RegionalSettings.h"

// The twelve rows cover each month once and all seven weekdays between them. Days carry no leading
// zero, as in "5 marzec 2004".
TEST(PolishDateCaption, EveryMonthAndWeekdayInPolish) {
    const struct {
        QDate date;
        const char* caption;
        const char* weekday;
    } cases[] = {
        {{2005, 1, 1}, "1 styczeń 2005", "Sobota"},
        {{2004, 2, 29}, "29 luty 2004", "Niedziela"},
        {{2004, 3, 5}, "5 marzec 2004", "Piątek"},
        {{2004, 4, 12}, "12 kwiecień 2004", "Poniedziałek"},
        {{2004, 5, 4}, "4 maj 2004", "Wtorek"},
        {{2004, 6, 9}, "9 czerwiec 2004", "Środa"},
        {{2004, 7, 15}, "15 lipiec 2004", "Czwartek"},
        {{2004, 8, 31}, "31 sierpień 2004", "Wtorek"},
        {{2004, 9, 1}, "1 wrzesień 2004", "Środa"},
        {{2004, 10, 10}, "10 październik 2004", "Niedziela"},
        {{2004, 11, 11}, "11 listopad 2004", "Czwartek"},
        {{2004, 12, 24}, "24 grudzień 2004", "Piątek"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(polishDateCaption(c.date), QString::fromUtf8(c.caption));
        EXPECT_EQ(polishWeekdayCaption(c.date), QString::fromUtf8(c.weekday)) << c.caption;
    }
}

TEST(PolishDateCaption, NoTextForADateThatIsNoDay) {
    const RegionalSettings polish = RegionalSettings::polishDefaults();
    const struct {
        QDate date;
        const char* what;
    } cases[] = {
        {QDate(), "no date"},
        {QDate(2004, 0, 10), "month 0"},
        {QDate(2004, 13, 1), "month 13"},
        {QDate(2004, -1, 1), "month -1"},
        {QDate(2003, 2, 29), "29 February of a common year"},
        {QDate(2004, 4, 31), "31 April"},
        {QDate(0, 1, 1), "year 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards the table: a row that Qt accepted as a real day would not test the empty result.
        // Year 0 belongs here because QDate has none and goes from -1 to 1.
        ASSERT_FALSE(c.date.isValid());
        EXPECT_EQ(polishDateCaption(c.date), QString());
        EXPECT_EQ(polishWeekdayCaption(c.date), QString());
        EXPECT_EQ(polish.longDayName(c.date), QString());
    }
}

TEST(PolishDateCaption, AMonthNameOnlyForTheTwelveMonths) {
    // Besides the neighbours 0 and 13, the ends of int are tried, where arithmetic on the month
    // before a range check could overflow.
    const struct {
        int month;
        const char* name;
    } cases[] = {
        {1, "styczeń"},
        {10, "październik"},
        {12, "grudzień"},
        {0, ""},
        {13, ""},
        {-1, ""},
        {std::numeric_limits<int>::min(), ""},
        {std::numeric_limits<int>::max(), ""},
    };
    // Qt treats a null and an empty QString as equal, so either one satisfies the rows without a
    // name.
    for (const auto& c : cases)
        EXPECT_EQ(polishMonthName(c.month), QString::fromUtf8(c.name)) << c.month;
}

// After a day's number a sentence puts the month in the genitive; the entry's caption keeps the
// nominative.
TEST(PolishDateCaption, AfterADayNumberEveryMonthIsInTheGenitive) {
    // The last row has a five-digit year, which must be written whole and not cut or padded to
    // four digits.
    const struct {
        QDate date;
        const char* genitive;
        const char* inText;
        const char* caption;
    } cases[] = {
        {{2005, 1, 1}, "stycznia", "1 stycznia 2005", "1 styczeń 2005"},
        {{2004, 2, 29}, "lutego", "29 lutego 2004", "29 luty 2004"},
        {{2004, 3, 5}, "marca", "5 marca 2004", "5 marzec 2004"},
        {{2004, 4, 12}, "kwietnia", "12 kwietnia 2004", "12 kwiecień 2004"},
        {{2004, 5, 4}, "maja", "4 maja 2004", "4 maj 2004"},
        {{2004, 6, 30}, "czerwca", "30 czerwca 2004", "30 czerwiec 2004"},
        {{2004, 7, 1}, "lipca", "1 lipca 2004", "1 lipiec 2004"},
        {{2004, 8, 31}, "sierpnia", "31 sierpnia 2004", "31 sierpień 2004"},
        {{2003, 9, 1}, "września", "1 września 2003", "1 wrzesień 2003"},
        {{1999, 10, 10}, "października", "10 października 1999", "10 październik 1999"},
        {{2004, 11, 11}, "listopada", "11 listopada 2004", "11 listopad 2004"},
        {{10000, 12, 24}, "grudnia", "24 grudnia 10000", "24 grudzień 10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inText);
        EXPECT_EQ(polishMonthGenitive(c.date.month()), QString::fromUtf8(c.genitive));
        EXPECT_EQ(polishDateInText(c.date), QString::fromUtf8(c.inText));
        EXPECT_EQ(polishDateCaption(c.date), QString::fromUtf8(c.caption));
    }
    // Out-of-range months and impossible dates follow the same rule as the nominative: no text at
    // all, not a partial one.
    for (const int month : {0, 13, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(polishMonthGenitive(month), QString()) << month;
    for (const QDate& noDay : {QDate(), QDate(2003, 2, 29), QDate(2004, 13, 1), QDate(0, 1, 1)})
        EXPECT_EQ(polishDateInText(noDay), QString());
}
