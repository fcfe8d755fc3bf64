#include <gtest/gtest.h>

#include "HomeworkTestSupport.h"
#include "diary/LessonPlan.h"
#include "homework/DueDay.h"
#include "school/calendar/SchoolCalendar.h"

namespace {

// Mathematics twice a week, on Monday and Thursday (typed with spaces and in capitals on Thursday),
// physics on Wednesday.
TLessonPlan weekPlan() {
    TLessonPlan plan;
    plan.setText(TLessonPlan::slotOf(0, 2), QStringLiteral("Matematyka"));
    plan.setText(TLessonPlan::slotOf(0, 3), QStringLiteral("Matematyka"));
    plan.setText(TLessonPlan::slotOf(2, 1), QStringLiteral("Fizyka"));
    plan.setText(TLessonPlan::slotOf(3, 8), QStringLiteral("  MATEMATYKA "));
    plan.setText(TLessonPlan::slotOf(4, 4), QStringLiteral("Język polski"));
    return plan;
}

} // namespace

TEST(DueDay, TheSubjectsNextLessonOnASchoolDay) {
    const TLessonPlan plan = weekPlan();
    const SchoolCalendar withWinterHolidays(inVoivodeship(Voivodeship::Mazowieckie));
    const SchoolCalendar withoutVoivodeship;
    const struct {
        const char* subject;
        const char* given;
        const SchoolCalendar* school;
        const char* due;
        const char* why;
    } cases[] = {
        {"Matematyka", "2026-09-14", &withWinterHolidays, "2026-09-17", "Monday: Thursday's lesson"},
        {"Matematyka", "2026-09-17", &withWinterHolidays, "2026-09-21", "Thursday: next Monday's"},
        {"matematyka", "2026-09-15", &withWinterHolidays, "2026-09-17", "case and spaces do not matter"},
        {" Fizyka ", "2026-09-16", &withWinterHolidays, "2026-09-23", "once a week: a week later"},
        {"Fizyka", "2026-11-04", &withWinterHolidays, "2026-11-18", "Wednesday 11 November is a holiday"},
        {"Matematyka", "2026-12-21", &withWinterHolidays, "2027-01-04", "across the Christmas break"},
        {"Matematyka", "2027-01-29", &withWinterHolidays, "2027-02-15", "across the winter holidays"},
        {"Matematyka", "2027-01-29", &withoutVoivodeship, "2027-02-01", "no winter holidays known"},
        {"Język polski", "2027-03-19", &withWinterHolidays, "2027-04-02", "Friday 26 March: Easter break"},
        {"Chemia", "2026-11-10", &withWinterHolidays, "2026-11-12", "not in the plan: next school day"},
        {"", "2026-11-10", &withWinterHolidays, "2026-11-12", "no subject: next school day"},
        {"Matematyka rozszerzona", "2026-09-14", &withWinterHolidays, "2026-09-15", "another subject"},
        {"Matematyka", "2027-06-24", &withWinterHolidays, "2027-09-02",
         "the last days of classes: the first Thursday after the summer holidays"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.why);
        EXPECT_EQ(defaultDueDay(QString::fromUtf8(test.subject), day(test.given), plan, *test.school),
                  day(test.due));
    }
}
