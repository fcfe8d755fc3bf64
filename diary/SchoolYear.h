#pragma once

#include <optional>

#include <QDate>
#include <QString>

// A day of the year without its year, as the settings keep the school year's first and last day:
// two digits of the day, the date separator, two digits of the month ("01-09").
struct DayMonth {
    int day;
    int month;
};

// No value when the text is not two digits, the separator and two digits naming a day of the year.
std::optional<DayMonth> parseDayMonth(const QString& text, QChar separator);

struct SchoolYear {
    int startYear = 0; // the calendar year of its first day
    QDate first;
    QDate last; // included
};

// Where school years begin and end. 29 February stands for the last day of February in other years.
class SchoolYearRule {
public:
    SchoolYearRule() = default; // 1 September to 30 June
    SchoolYearRule(DayMonth start, DayMonth end) : m_start(start), m_end(end) {}
    // From the settings' "Poczatek" and "Koniec"; a missing or unreadable value keeps its default.
    static SchoolYearRule fromSettings(const QString& start, const QString& end, QChar separator);

    // Its first or last day is an invalid date where the calendar has no such day (there is no year 0).
    SchoolYear year(int startYear) const;
    // The school year that began last on or before the day; in the summer holidays, the one just ended.
    SchoolYear containing(QDate day) const;

private:
    DayMonth m_start{1, 9};
    DayMonth m_end{30, 6};
};
