#include "diary/DiaryStats.h"

#include <algorithm>

#include <QCollator>
#include <QHash>
#include <QLocale>

#include "diary/Marks.h"
#include "platform/Windows1250.h"

namespace DiaryStats {

namespace {

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

std::vector<DiaryDay> daysBetween(const DiaryTable& table, const RegionalSettings& regional, QDate first,
                                  QDate last, const TDiaryEntry* onScreen) {
    std::vector<DiaryDay> days;
    const auto take = [&](const TDiaryEntry& entry) {
        const QDate date = regional.strToDate(entry.text(DiaryField::EntryDate));
        if (date.isValid() && date >= first && date <= last)
            days.push_back({date, &entry});
    };
    const QByteArrayView screenKey =
        onScreen ? onScreen->storedBytes(DiaryField::EntryDate) : QByteArrayView();
    if (onScreen != nullptr && onScreen->isPresent())
        take(*onScreen);
    const int count = table.CountEntries();
    for (int k = 1; k <= count; ++k) {
        const TDiaryEntry& entry = table.slot(k);
        if (onScreen == nullptr || entry.storedBytes(DiaryField::EntryDate) != screenKey)
            take(entry);
    }
    // A day is one entry: of several records of one date (a damaged or hand-made file), the first,
    // which the window shows; the entry on screen before any.
    std::stable_sort(days.begin(), days.end(),
                     [](const DiaryDay& a, const DiaryDay& b) { return a.date < b.date; });
    days.erase(std::unique(days.begin(), days.end(),
                           [](const DiaryDay& a, const DiaryDay& b) { return a.date == b.date; }),
               days.end());
    return days;
}

std::vector<DiaryDay> everyDay(const DiaryTable& table, const RegionalSettings& regional,
                               const TDiaryEntry* onScreen) {
    return daysBetween(table, regional, QDate(1, 1, 1), QDate(9999, 12, 31), onScreen);
}

double SubjectMarks::average() const {
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / values.size();
}

QList<SubjectMarks> subjectMarks(const std::vector<DiaryDay>& days) {
    QList<SubjectMarks> rows;
    QHash<QString, int> rowOf;
    for (const DiaryDay& day : days) {
        for (int row = 1; row <= 8; ++row) {
            const QString subject = day.entry->text(subjectField(row)).trimmed();
            const Marks::FieldMarks marks = Marks::parse(day.entry->text(markField(row)));
            if (subject.isEmpty() || (marks.written.isEmpty() && marks.pluses == 0 && marks.minuses == 0))
                continue;
            const QString matchKey = subject.toCaseFolded();
            auto found = rowOf.constFind(matchKey);
            if (found == rowOf.constEnd()) {
                found = rowOf.insert(matchKey, rows.size());
                rows.append(SubjectMarks{subject, {}, {}, 0, 0});
            }
            SubjectMarks& target = rows[*found];
            target.written << marks.written;
            target.values << marks.values;
            target.pluses += marks.pluses;
            target.minuses += marks.minuses;
        }
    }
    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    polish.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), rows.end(), [&](const SubjectMarks& a, const SubjectMarks& b) {
        return polish.compare(a.subject, b.subject) < 0;
    });
    return rows;
}

QString averageText(double average) {
    return QString::number(average, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QList<ComingTest> comingTests(const std::vector<DiaryDay>& days) {
    QList<ComingTest> tests;
    for (const DiaryDay& day : days) {
        const struct {
            DiaryField field;
            ComingTest::Kind kind;
        } fields[] = {{DiaryField::TestSubject, ComingTest::Test},
                      {DiaryField::QuizSubject1, ComingTest::Quiz},
                      {DiaryField::QuizSubject2, ComingTest::Quiz}};
        for (const auto& f : fields) {
            const QString subject = day.entry->text(f.field);
            if (!isBlank(subject))
                tests.append({day.date, f.kind, subject.trimmed()});
        }
    }
    return tests;
}

// A day counts as the pupil sees it: by the entry the calendar would show for it. Through the key
// index this costs one lookup a day of the month, whatever the size of the diary.
// A year and month that name no month (month 0 or 13, year 0) have no days.
MonthMarks monthMarks(const DiaryTable& table, const RegionalSettings& regional, int year, int month) {
    MonthMarks marks;
    const QDate firstDay(year, month, 1);
    if (!firstDay.isValid())
        return marks;
    const int days = firstDay.daysInMonth();
    QList<QString> keys;
    for (int day = 1; day <= days; ++day)
        keys << regional.dateToStr(QDate(year, month, day));
    const QList<int> slots = table.FindEntries(keys);
    for (int day = 1; day <= days && day <= slots.size(); ++day) {
        const int slot = slots[day - 1];
        if (slot == 0)
            continue;
        marks.entryDays << day;
        if (!isBlank(table.slot(slot).text(DiaryField::TestSubject)))
            marks.testDays << day;
    }
    return marks;
}

} // namespace DiaryStats
