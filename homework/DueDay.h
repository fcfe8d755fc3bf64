#pragma once

#include <QDate>
#include <QString>

struct TLessonPlan;
class SchoolCalendar;

// The day a new piece of homework is due unless the pupil says otherwise: the subject's next lesson.
// That is the first day after `given` whose weekday has the subject in the lesson plan (compared
// trimmed and without regard to case) and which is a school day, looked for at most ten weeks ahead
// (past every break and the winter holidays). With no such day (no subject, a subject not in the plan,
// only summer holidays ahead) it is the next school day.
QDate defaultDueDay(const QString& subject, QDate given, const TLessonPlan& plan,
                    const SchoolCalendar& school);
