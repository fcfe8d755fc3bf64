#pragma once

#include <QDate>
#include <QStringList>

#include "homework/HomeworkItem.h"

// The `number`th item of a pupil's year of homework: five subjects in turn, given on the school
// year's days from 1 September 2026 and due two days later, every third one done, every seventh one
// with a two-line note.
inline HomeworkItem benchHomeworkItem(int number) {
    static const QStringList subjects = {QStringLiteral("Matematyka"), QStringLiteral("Język polski"),
                                         QStringLiteral("Fizyka"), QStringLiteral("Historia"),
                                         QStringLiteral("Biologia")};
    HomeworkItem item;
    item.subject = subjects[number % subjects.size()];
    item.text = QStringLiteral("zadania %1–%2 ze strony %3, przeczytać rozdział i odpowiedzieć na pytania")
                    .arg(number % 20)
                    .arg(number % 20 + 5)
                    .arg(number % 300);
    item.given = QDate(2026, 9, 1).addDays(number % 280);
    item.due = item.given.addDays(2);
    item.done = number % 3 == 0;
    if (number % 7 == 0)
        item.description =
            QStringLiteral("Dłuższa notatka do zadania, z przecinkami, średnikami; i drugą linią\n"
                           "żeby tekst był zawinięty jak w prawdziwym pliku.");
    return item;
}
