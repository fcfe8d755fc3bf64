#include "diary/SchoolHolidays.h"

bool isSchoolHoliday(QDate date) {
    const int month = date.month();
    const int day = date.day();
    return month == 7 || month == 8 || (month == 1 && day == 1) || (month == 12 && day >= 24);
}
