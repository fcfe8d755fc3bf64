#include <gtest/gtest.h>

#include <limits>

#include "forms/main/PolishDateCaption.h"
#include "platform/RegionalSettings.h"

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
        ASSERT_FALSE(c.date.isValid());
        EXPECT_EQ(polishDateCaption(c.date), QString());
        EXPECT_EQ(polishWeekdayCaption(c.date), QString());
        EXPECT_EQ(polish.longDayName(c.date), QString());
    }
}

TEST(PolishDateCaption, AMonthNameOnlyForTheTwelveMonths) {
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
    for (const auto& c : cases)
        EXPECT_EQ(polishMonthName(c.month), QString::fromUtf8(c.name)) << c.month;
}
