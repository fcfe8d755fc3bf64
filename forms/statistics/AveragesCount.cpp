#include "forms/statistics/AveragesCount.h"

#include <algorithm>

#include "school/marks/MarkNotation.h"

using namespace SchoolMarks;

CountedYear countSchoolYear(const DiaryTable& table, const RegionalSettings& regional, const MarkYears& years,
                            int startYear, const MarkRules& rules, const TDiaryEntry* onScreen) {
    CountedYear counted;
    counted.year = years.year(startYear);
    const SchoolYear& year = counted.year;
    const QDate nextFirst = years.year(startYear + 1).first;
    const QDate summerEnd = nextFirst.isValid() && nextFirst > year.last ? nextFirst.addDays(-1) : year.last;
    const auto days = DiaryStats::daysBetween(table, regional, year.first, summerEnd, onScreen);
    const auto summer =
        std::lower_bound(days.begin(), days.end(), year.last.addDays(1),
                         [](const DiaryStats::DiaryDay& day, QDate date) { return day.date < date; });
    counted.marks = yearMarks(std::vector<DiaryStats::DiaryDay>(days.begin(), summer),
                              termsOf(year.first, year.last, rules), rules);
    for (const NotCountedItem& item : counted.marks.notCounted)
        counted.leftOut.append({item.date, item.subject, item.text, QStringLiteral("to nie ocena")});
    const QString afterTheYear = years.pupilsOwn() ? QStringLiteral("po końcu roku szkolnego")
                                                   : QStringLiteral("po ostatnim dniu zajęć");
    for (auto day = summer; day != days.end(); ++day)
        for (int row = 1; row <= 8; ++row) {
            if (day->entry->storedBytes(markField(row)).isEmpty())
                continue;
            const QString subject = day->entry->text(subjectField(row)).trimmed();
            forEachItem(QStringView(day->entry->text(markField(row))), [&](QStringView text) {
                const MarkItem item = readItem(text, rules);
                if (item.kind == ItemKind::Mark || item.kind == ItemKind::NotCounted)
                    counted.leftOut.append(
                        {day->date, subject.isEmpty() ? withoutSubjectName() : subject, item.text,
                         item.kind == ItemKind::Mark ? afterTheYear : QStringLiteral("to nie ocena")});
            });
        }
    return counted;
}
