/*
 * Turns a list of homework items into reminder lines. Both public functions hand openItems a test
 * on the due day, get back sorted copies and word them through homeworkText. The split at firstDay
 * keeps an item from being both due and overdue.
 */
#include "homework/HomeworkReminders.h"

#include <algorithm>
#include <functional>

namespace HomeworkReminders {

namespace {

// The open items whose due day passes `wanted`, by due day and then by their text.
std::vector<HomeworkItem> openItems(const std::vector<HomeworkItem>& items,
                                    const std::function<bool(QDate)>& wanted) {
    std::vector<HomeworkItem> found;
    for (const HomeworkItem& item : items)
        if (!item.done && item.due.isValid() && wanted(item.due))
            found.push_back(item);
    std::sort(found.begin(), found.end(), [](const HomeworkItem& a, const HomeworkItem& b) {
        if (a.due != b.due)
            return a.due < b.due;
        // Compares UTF-16 code units, not by Polish alphabet: "Łacina" comes after "Zoologia".
        // Items equal here too give identical lines, so the unstable sort does no harm.
        return a.summary() < b.summary();
    });
    return found;
}

QString homeworkText(const HomeworkItem& item) {
    return QStringLiteral("zadanie \u2013 ") + item.summary();
}

} // namespace

std::vector<Reminders::DayLine> dueLines(QDate today, QDate firstDay, QDate lastDay,
                                         const std::vector<HomeworkItem>& items) {
    std::vector<Reminders::DayLine> lines;
    // Both ends count; a lastDay before firstDay gives no lines.
    for (const HomeworkItem& item :
         openItems(items, [&](QDate due) { return due >= firstDay && due <= lastDay; }))
        lines.push_back(
            {item.due, Reminders::dayName(today, item.due) + QStringLiteral(": ") + homeworkText(item)});
    return lines;
}

QStringList overdueLines(QDate today, QDate firstDay, const std::vector<HomeworkItem>& items) {
    QStringList lines;
    for (const HomeworkItem& item : openItems(items, [&](QDate due) { return due < firstDay; })) {
        const QString due = item.due.toString(item.due.year() == today.year() ? QStringLiteral("dd.MM")
                                                                              : QStringLiteral("dd.MM.yyyy"));
        // One arg() call with both values: chained calls would also replace a "%2" typed in the
        // homework's text.
        lines << QStringLiteral("Zaległe: %1 (termin %2)").arg(homeworkText(item), due);
    }
    return lines;
}

} // namespace HomeworkReminders
