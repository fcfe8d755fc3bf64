// The main window's side of the lesson plan: showing the plan window and filling a day's subjects.

#include "controls/FlatSpeedButton.h"
#include "diary/LessonPlan.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/Unit1.h"
#include "platform/WindowPlatform.h"

namespace {

// The weekday names the plan's days are recognised by, Monday to Friday. They are compared with the
// regional settings' names exactly, so under settings in another language no day is recognised.
const QString PlanDayNames[] = {QStringLiteral("poniedziałek"), QStringLiteral("wtorek"),
                                QStringLiteral("środa"), QStringLiteral("czwartek"),
                                QStringLiteral("piątek")};

} // namespace

void TForm1::buildHiddenCommands() {
    FlatSpeedButton1 = new FlatSpeedButton(QStringLiteral("FlatSpeedButton1"), this);
    FlatSpeedButton1->setGeometry(0, 0, 0, 0);
    FlatSpeedButton1->hide();
    connect(FlatSpeedButton1, &QToolButton::clicked, this, &TForm1::FlatSpeedButton1Click);

    Laduj = new FlatSpeedButton(QStringLiteral("Laduj"), this);
    Laduj->setText(QStringLiteral("Ładuj przedmioty"));
    Laduj->setGeometry(0, 0, 0, 0);
    Laduj->hide();
    connect(Laduj, &QToolButton::clicked, this, &TForm1::LadujClick);
}

void TForm1::FlatSpeedButton1Click() {
    showModal(SecondaryWindows::Window::LessonPlan);
}

void TForm1::LadujClick() {
    LoadDaySubjects();
}

void TForm1::LoadDaySubjects() {
    if (m_windows == nullptr)
        return;
    const TLessonPlan& plan = m_windows->reloadedLessonPlan();
    const QString dayName = m_platform.regionalSettings().longDayName(m_calendar->selectedDate());
    for (int day = 0; day < 5; ++day) {
        if (dayName != PlanDayNames[day])
            continue;
        for (int lesson = 1; lesson <= TLessonPlan::LessonsPerDay; ++lesson)
            m_entryEditor->setSubject(lesson, plan.text(TLessonPlan::slotOf(day, lesson)));
        return;
    }
}
