#include "homework/DueDay.h"

#include <array>

#include "diary/LessonPlan.h"
#include "school/calendar/SchoolCalendar.h"

namespace {

constexpr int SchoolWeekDays = 5;
constexpr int DaysLookedAhead = 10 * 7;

} // namespace

QDate defaultDueDay(const QString& subject, QDate given, const TLessonPlan& plan,
                    const SchoolCalendar& school) {
    const QString wanted = subject.trimmed();
    std::array<bool, SchoolWeekDays> taught{};
    bool anyDay = false;
    for (int weekDay = 0; !wanted.isEmpty() && weekDay < SchoolWeekDays; ++weekDay)
        for (int lesson = 1; lesson <= TLessonPlan::LessonsPerDay && !taught[weekDay]; ++lesson)
            if (plan.text(TLessonPlan::slotOf(weekDay, lesson))
                    .trimmed()
                    .compare(wanted, Qt::CaseInsensitive) == 0)
                anyDay = taught[weekDay] = true;

    if (anyDay && given.isValid()) {
        for (int ahead = 1; ahead <= DaysLookedAhead; ++ahead) {
            const QDate date = given.addDays(ahead);
            const int weekDay = date.dayOfWeek() - 1;
            if (weekDay < SchoolWeekDays && taught[weekDay] && school.isSchoolDay(date))
                return date;
        }
    }
    return school.nextSchoolDay(given);
}
