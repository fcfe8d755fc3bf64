#include <gtest/gtest.h>

#include "forms/main/PolishDateCaption.h"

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
