#include "diary/Marks.h"

#include <QStringList>

namespace Marks {

double markValue(const QString& item) {
    if (item.size() < 1 || item.size() > 2 || item[0] < QLatin1Char('1') || item[0] > QLatin1Char('6'))
        return -1;
    const double grade = item[0].digitValue();
    if (item.size() == 1)
        return grade;
    if (item[1] == QLatin1Char('+'))
        return grade + 0.5;
    if (item[1] == QLatin1Char('-'))
        return grade - 0.25;
    return -1;
}

namespace {

bool isSeparator(QChar ch) {
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char(',') ||
           ch == QLatin1Char(';');
}

// The items of a field: the runs of characters between separators.
QStringList items(const QString& field) {
    QStringList found;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        const bool separator = i == field.size() || isSeparator(field.at(i));
        if (!separator && start < 0)
            start = i;
        if (separator && start >= 0) {
            found << field.mid(start, i - start);
            start = -1;
        }
    }
    return found;
}

} // namespace

FieldMarks parse(const QString& field) {
    FieldMarks result;
    for (const QString& item : items(field)) {
        if (item == QLatin1String("+")) {
            ++result.pluses;
        } else if (item == QLatin1String("-")) {
            ++result.minuses;
        } else {
            const double value = markValue(item);
            if (value > 0)
                result.values << value;
            result.written << item;
        }
    }
    return result;
}

} // namespace Marks
