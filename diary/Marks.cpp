#include "diary/Marks.h"

#include <QRegularExpression>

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

FieldMarks parse(const QString& field) {
    static const QRegularExpression separators(QStringLiteral("[ \\t,;]+"));
    FieldMarks result;
    for (const QString& item : field.split(separators, Qt::SkipEmptyParts)) {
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
