/*
 * Checks isSchoolHoliday on both sides of each boundary of the summer, Christmas and New Year
 * breaks; 2 January 2005 is a Sunday yet no holiday, so a weekend alone does not make one.
 */
#include <gtest/gtest.h>

#include "diary/SchoolHolidays.h"

TEST(SchoolHolidays, SummerNewYearsDayAndChristmasWeekTakeNoLessons) {
    const struct {
        QDate date;
        bool holiday;
    } cases[] = {
        {{2004, 6, 30}, false}, {{2004, 7, 1}, true},  {{2004, 8, 31}, true},   {{2004, 9, 1}, false},
        {{2005, 1, 1}, true},   {{2005, 1, 2}, false}, {{2004, 12, 23}, false}, {{2004, 12, 24}, true},
        {{2004, 12, 31}, true}, {{2004, 3, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSchoolHoliday(c.date), c.holiday) << c.date.toString(Qt::ISODate).toStdString();
}
