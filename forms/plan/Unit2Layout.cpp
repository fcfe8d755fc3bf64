// The lesson-plan window's controls at their fixed pixel places.

#include <QLabel>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatPanel.h"
#include "controls/FormControls.h"
#include "forms/plan/Unit2.h"

namespace {

constexpr int FirstColumnLeft = 56;
constexpr int ColumnStep = 136;
constexpr int FirstRowTop = 104;
constexpr int RowStep = 24;

const QString WeekdayNames[] = {QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"),
                                QStringLiteral("Środa"), QStringLiteral("Czwartek"),
                                QStringLiteral("Piątek")};

} // namespace

void TUstawPlanLekcji::buildHeadings() {
    Image1 = makePicture(QStringLiteral("Image1"), QStringLiteral(":/images/plan_title.png"), this, 8, 8);
    Image1->setGeometry(8, 8, 721, 65);
    Image1->setAlignment(Qt::AlignCenter);
    addDragHandle(Image1);

    for (int day = 0; day < 5; ++day)
        makeLabel(QStringLiteral("Label%1").arg(day + 1), WeekdayNames[day], this,
                  FirstColumnLeft + ColumnStep * day, 80, true, FlatStyle::TitleBlue);
    makeLabel(QStringLiteral("Label6"), QStringLiteral("L.P."), this, 24, 80, true);
    for (int lesson = 1; lesson <= TLessonPlan::LessonsPerDay; ++lesson)
        makeLabel(QStringLiteral("Label%1").arg(lesson + 6), QString::number(lesson), this, 24,
                  FirstRowTop + RowStep * (lesson - 1), true);

    Panel4 = makePanel(QStringLiteral("Panel4"), FlatStyle::GridBlue, this, {8, 96, 718, 1});
    const char* columnLines[] = {"Panel5", "Panel7", "Panel8", "Panel9", "Panel10"};
    for (int line = 0; line < 5; ++line)
        makePanel(QLatin1String(columnLines[line]), FlatStyle::GridBlue, this,
                  {48 + ColumnStep * line, 80, 1, 220});
}

void TUstawPlanLekcji::buildBoxes() {
    for (int slot = 0; slot < TLessonPlan::SlotCount; ++slot) {
        const int day = slot / TLessonPlan::LessonsPerDay;
        const int lessonRow = slot % TLessonPlan::LessonsPerDay;
        auto* edit = new FlatEdit(QStringLiteral("Edit%1").arg(slot + 1), this, FlatStyle::TitleBlue);
        edit->setGeometry(FirstColumnLeft + ColumnStep * day, FirstRowTop + RowStep * lessonRow, 121, 19);
        edit->setMaxLength(TLessonPlan::SlotWidth);
        edit->setAccessibleName(QStringLiteral("%1, lekcja %2").arg(WeekdayNames[day]).arg(lessonRow + 1));
        if (slot > 0)
            setTabOrder(PlanEdits[slot - 1], edit);
        PlanEdits[slot] = edit;
    }
}

void TUstawPlanLekcji::buildButtons() {
    makeWindowButtons<TUstawPlanLekcji>(
        this, {{&FlatButton1,
                "FlatButton1",
                QStringLiteral("Zapisz plan lekcji"),
                QStringLiteral("Kliknij tu, aby zapisać plan lekcji..."),
                {344, 313, 89, 24},
                &TUstawPlanLekcji::FlatButton1Click},
               {&FlatButton4,
                "FlatButton4",
                QStringLiteral("Drukuj"),
                QStringLiteral("Jeżeli chcesz wydrukować plan lekcji, kliknij tu"),
                {440, 313, 89, 24},
                &TUstawPlanLekcji::FlatButton4Click},
               {&FlatButton3,
                "FlatButton3",
                QStringLiteral("Wyczyść pola"),
                QStringLiteral("Wkliknij tu, aby wyczyścić wszystkie pola"),
                {536, 313, 89, 24},
                &TUstawPlanLekcji::FlatButton3Click},
               {&FlatButton2,
                "FlatButton2",
                QStringLiteral("Zamknij"),
                QStringLiteral("Jeżeli chcesz zamknąć to okno i nie zapisywać planu lekcji, kliknij tu"),
                {632, 313, 89, 24},
                &TUstawPlanLekcji::FlatButton2Click}});
    QWidget* previous = PlanEdits.back();
    for (QWidget* button : {FlatButton1, FlatButton4, FlatButton3, FlatButton2}) {
        setTabOrder(previous, button);
        previous = button;
    }
}
