#include "diary/MarksSheet.h"

#include <QString>
#include <QStringList>

#include "diary/Marks.h"

namespace {

// Written out rather than taken from the locale: the sheet's words stay the same on every system.
QString weekdayName(QDate date) {
    static const char* const names[] = {"Poniedziałek", "Wtorek", "Środa",    "Czwartek",
                                        "Piątek",       "Sobota", "Niedziela"};
    const int day = date.dayOfWeek(); // 1 (Monday) .. 7, 0 for an invalid date
    return day >= 1 && day <= 7 ? QString::fromUtf8(names[day - 1]) : QString();
}

// RFC 4180: a field holding the separator, a quote or a line break is quoted, its quotes doubled.
QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendRow(QByteArray& out, const QStringList& fields) {
    QStringList cells;
    for (const QString& field : fields)
        cells << csvField(field);
    out += cells.join(QLatin1Char(';')).toUtf8();
    out += "\r\n";
}

} // namespace

QByteArray marksSheet(const std::vector<DiaryStats::DiaryDay>& days) {
    QByteArray out("\xEF\xBB\xBF");
    appendRow(out, {QStringLiteral("Data"), QString::fromUtf8("Dzień"), QStringLiteral("Przedmiot"),
                    QStringLiteral("Oceny"), QString::fromUtf8("Średnia dnia")});
    for (const DiaryStats::DiaryDay& day : days) {
        for (int row = 1; row <= 8; ++row) {
            const QString marks = day.entry->text(markField(row));
            if (marks.trimmed().isEmpty())
                continue;
            // Counted as the averages window counts a subject's marks.
            DiaryStats::SubjectMarks counted;
            counted.values = Marks::parse(marks).values;
            appendRow(out,
                      {day.date.toString(QStringLiteral("yyyy-MM-dd")), weekdayName(day.date),
                       day.entry->text(subjectField(row)).trimmed(), marks,
                       counted.values.isEmpty() ? QString() : DiaryStats::averageText(counted.average())});
        }
    }
    return out;
}
