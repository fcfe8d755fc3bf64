#include <gtest/gtest.h>

#include "HomeworkTestSupport.h"
#include "homework/HomeworkReminders.h"
#include "support/TestDiary.h"

namespace {

// A piece of homework due on `due` ("" for none), done or not.
HomeworkItem due(const char* subject, const char* text, const char* dueDay, bool done = false) {
    HomeworkItem item = homework(QString::fromUtf8(subject), QString::fromUtf8(text), {}, day(dueDay));
    item.done = done;
    return item;
}

QStringList texts(const std::vector<const char*>& lines) {
    QStringList found;
    for (const char* line : lines)
        found << QString::fromUtf8(line);
    return found;
}

QStringList texts(const std::vector<Reminders::DayLine>& lines) {
    QStringList found;
    for (const Reminders::DayLine& line : lines)
        found << line.text;
    return found;
}

// Thursday 4 March 2004, and the homework of a fortnight around it.
const QDate Thursday(2004, 3, 4);
const std::vector<HomeworkItem> Items = {
    due("Polski", "wypracowanie", "2004-03-05"),
    due("Fizyka", "zadanie 3", "2004-03-02"),
    due("Matematyka", "zbiór, s. 40", "2004-03-04"),
    due("", "przeczytać lekturę", "2004-03-08"),
    due("Chemia", "tabela", "2004-03-05", true), // done
    due("Historia", "daty", ""),                 // no due day
    due("Biologia", "zielnik", "2003-12-19"),    // last year
    due("Angielski", "słówka", "2004-03-05"),
    due("Muzyka", "piosenka", "2004-03-09"), // after the covered days
};

} // namespace

// The days a reminder covers, in the morning (from today) and in the evening (from tomorrow).
TEST(HomeworkReminders, OpenItemsDueOnTheCoveredDaysAreNamedByTheirDay) {
    const struct {
        const char* what;
        QDate first;
        QDate last;
        std::vector<const char*> lines;
    } cases[] = {
        {"Thursday morning, up to Friday",
         Thursday,
         Thursday.addDays(1),
         {"Dziś: zadanie – Matematyka: zbiór, s. 40", "Jutro: zadanie – Angielski: słówka",
          "Jutro: zadanie – Polski: wypracowanie"}},
        {"Thursday evening, Friday up to Monday",
         Thursday.addDays(1),
         Thursday.addDays(4),
         {"Jutro: zadanie – Angielski: słówka", "Jutro: zadanie – Polski: wypracowanie",
          "Poniedziałek: zadanie – przeczytać lekturę"}},
        {"a day without homework", Thursday.addDays(2), Thursday.addDays(3), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList expected = texts(c.lines);
        const std::vector<Reminders::DayLine> lines =
            HomeworkReminders::dueLines(Thursday, c.first, c.last, Items);
        EXPECT_EQ(texts(lines), expected);
        for (const Reminders::DayLine& line : lines)
            EXPECT_TRUE(line.date >= c.first && line.date <= c.last) << line.text.toStdString();
    }
}

// Open items due before the first day covered: in the morning those before today, in the evening
// today's too; the longest overdue first, the year named only when it is another.
TEST(HomeworkReminders, OpenItemsWhoseDayIsOverAreOverdueWithTheirDueDay) {
    const struct {
        const char* what;
        QDate first;
        std::vector<const char*> lines;
    } cases[] = {
        {"in the morning",
         Thursday,
         {"Zaległe: zadanie – Biologia: zielnik (termin 19.12.2003)",
          "Zaległe: zadanie – Fizyka: zadanie 3 (termin 02.03)"}},
        {"in the evening",
         Thursday.addDays(1),
         {"Zaległe: zadanie – Biologia: zielnik (termin 19.12.2003)",
          "Zaległe: zadanie – Fizyka: zadanie 3 (termin 02.03)",
          "Zaległe: zadanie – Matematyka: zbiór, s. 40 (termin 04.03)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HomeworkReminders::overdueLines(Thursday, c.first, Items), texts(c.lines));
    }
    // Done, it is no longer overdue; a text with a percent sign is kept as it is.
    std::vector<HomeworkItem> items = {due("Fizyka", "zadanie 3", "2004-03-02", true),
                                       due("Matematyka", "100% zadań %1", "2004-03-03")};
    EXPECT_EQ(HomeworkReminders::overdueLines(Thursday, Thursday, items),
              strings({"Zaległe: zadanie – Matematyka: 100% zadań %1 (termin 03.03)"}));
}

// The same lines whatever the order of the files, and beside the tests each after its day's tests.
TEST(HomeworkReminders, TheOrderIsTheDaysThenTheTextsAndFollowsTheDaysTests) {
    std::vector<HomeworkItem> reversed(Items.rbegin(), Items.rend());
    EXPECT_EQ(texts(HomeworkReminders::dueLines(Thursday, Thursday, Thursday.addDays(4), reversed)),
              texts(HomeworkReminders::dueLines(Thursday, Thursday, Thursday.addDays(4), Items)));
    const std::vector<Reminders::DayLine> tests = {
        {Thursday, QStringLiteral("Dziś: sprawdzian – Polski")},
        {Thursday.addDays(1), QStringLiteral("Jutro: kartkówka – Polski")}};
    EXPECT_EQ(Reminders::inDateOrder(
                  {tests, HomeworkReminders::dueLines(Thursday, Thursday, Thursday.addDays(1), Items)}),
              strings({"Dziś: sprawdzian – Polski", "Dziś: zadanie – Matematyka: zbiór, s. 40",
                       "Jutro: kartkówka – Polski", "Jutro: zadanie – Angielski: słówka",
                       "Jutro: zadanie – Polski: wypracowanie"}));
}
