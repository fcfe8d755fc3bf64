#include "school/marks/SchoolMarks.h"

#include <algorithm>
#include <cmath>

#include <QCollator>
#include <QHash>
#include <QLocale>

#include "school/marks/MarkNotation.h"
#include "school/marks/SubjectNames.h"

namespace SchoolMarks {

QString withoutSubjectName() {
    return QStringLiteral("bez przedmiotu");
}

namespace {

// The pluses and minuses of a subject since its last mark of them, in the term they were given.
struct ActivityTally {
    int term = 0;
    int pluses = 0;
    int minuses = 0;
};

// Which of a day's lessons its test and quiz fields name.
class DayCategories {
public:
    DayCategories(const TDiaryEntry& entry, const QString (&subjects)[8], NameMatcher& names) {
        m_categories.fill(Category::Ordinary);
        const DiaryField fields[] = {DiaryField::TestSubject, DiaryField::QuizSubject1,
                                     DiaryField::QuizSubject2};
        std::array<NameWords, 8> words;
        bool wordsRead = false;
        for (DiaryField field : fields) {
            if (entry.storedBytes(field).isEmpty())
                continue;
            const QList<NameWords> parts = names.field(entry.text(field));
            if (parts.isEmpty())
                continue;
            if (!wordsRead) {
                for (int row = 0; row < 8; ++row)
                    if (!subjects[row].isEmpty())
                        words[size_t(row)] = names.subject(subjects[row]);
                wordsRead = true;
            }
            // Of the lessons the field names, those it names by the most words.
            std::array<int, 8> scores{};
            int best = 0;
            for (int row = 0; row < 8; ++row) {
                scores[size_t(row)] = namingScore(parts, words[size_t(row)]);
                best = qMax(best, scores[size_t(row)]);
            }
            const Category named = field == DiaryField::TestSubject ? Category::Test : Category::Quiz;
            for (int row = 0; row < 8; ++row)
                if (best > 0 && scores[size_t(row)] == best &&
                    m_categories[size_t(row)] == Category::Ordinary)
                    m_categories[size_t(row)] = named;
        }
    }
    Category of(int row) const { return m_categories[row - 1]; }

private:
    std::array<Category, 8> m_categories{};
};

void sortSubjects(QList<SubjectRow>& rows) {
    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    polish.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), rows.end(), [&](const SubjectRow& a, const SubjectRow& b) {
        if (a.withoutSubject != b.withoutSubject)
            return b.withoutSubject;
        return polish.compare(a.subject, b.subject) < 0;
    });
}

} // namespace

YearMarks yearMarks(const std::vector<DiaryStats::DiaryDay>& days, const Terms& terms,
                    const MarkRules& rules) {
    YearMarks year;
    year.terms = terms;
    QHash<QString, int> rowOf;
    std::vector<ActivityTally> tallies;
    NameMatcher names;
    for (const DiaryStats::DiaryDay& day : days) {
        const int term = terms.termOf(day.date);
        if (term == 0)
            continue;
        const TDiaryEntry& entry = *day.entry;
        QString marksText[8];
        bool anyMarks = false;
        for (int row = 1; row <= 8; ++row) {
            if (entry.storedBytes(markField(row)).isEmpty())
                continue;
            marksText[row - 1] = entry.text(markField(row));
            anyMarks = anyMarks || !marksText[row - 1].trimmed().isEmpty();
        }
        if (!anyMarks)
            continue;
        QString subjects[8];
        for (int row = 1; row <= 8; ++row)
            subjects[row - 1] = entry.text(subjectField(row)).trimmed();
        const DayCategories categories(entry, subjects, names);
        for (int row = 1; row <= 8; ++row) {
            const QString& field = marksText[row - 1];
            if (field.trimmed().isEmpty())
                continue;
            const QString& subject = subjects[row - 1];
            const QString key = subject.toCaseFolded();
            auto found = rowOf.constFind(key);
            if (found == rowOf.constEnd()) {
                found = rowOf.insert(key, int(year.subjects.size()));
                SubjectRow added;
                added.withoutSubject = subject.isEmpty();
                added.subject = added.withoutSubject ? withoutSubjectName() : subject;
                year.subjects.append(added);
                tallies.push_back({});
            }
            SubjectRow& target = year.subjects[*found];
            ActivityTally& tally = tallies[size_t(*found)];
            if (tally.term != term)
                tally = {term, 0, 0}; // pluses and minuses of an earlier term add up to nothing more
            const Category category = categories.of(row);
            forEachItem(QStringView(field), [&](QStringView text) {
                const MarkItem item = readItem(text, rules);
                switch (item.kind) {
                case ItemKind::Mark:
                    target.written << item.text;
                    target.marks.append({day.date, row, item.text, item.value, category,
                                         item.ownWeight.value_or(rules.categoryWeight(category)),
                                         item.ownWeight.has_value(), term});
                    break;
                case ItemKind::Plus:
                    ++target.pluses[term - 1];
                    if (rules.activityMarks && ++tally.pluses == rules.plusesPerMark) {
                        target.marks.append({day.date, 0, QString(rules.plusesPerMark, QLatin1Char('+')),
                                             double(rules.plusesMark), Category::Pluses,
                                             rules.categoryWeight(Category::Pluses), false, term});
                        tally.pluses = 0;
                    }
                    break;
                case ItemKind::Minus:
                    ++target.minuses[term - 1];
                    if (rules.activityMarks && ++tally.minuses == rules.minusesPerMark) {
                        target.marks.append({day.date, 0, QString(rules.minusesPerMark, QLatin1Char('-')),
                                             double(rules.minusesMark), Category::Minuses,
                                             rules.categoryWeight(Category::Minuses), false, term});
                        tally.minuses = 0;
                    }
                    break;
                case ItemKind::Note:
                    target.written << item.text;
                    break;
                case ItemKind::NotCounted:
                    target.written << item.text;
                    year.notCounted.append({day.date, target.subject, item.text});
                    break;
                }
            });
        }
    }
    for (SubjectRow& row : year.subjects) {
        row.averages = averagesOf(row.marks, rules);
        row.predicted = predictedMarks(row.averages, rules);
    }
    sortSubjects(year.subjects);
    return year;
}

YearMarks yearMarks(const DiaryTable& table, const RegionalSettings& regional, const Terms& terms,
                    const MarkRules& rules, const TDiaryEntry* onScreen) {
    return yearMarks(DiaryStats::daysBetween(table, regional, terms.first, terms.last, onScreen), terms,
                     rules);
}

void MarkSums::add(double value, double weight, int term) {
    if (term != 1 && term != 2)
        return;
    weighted[size_t(term - 1)] += value * weight;
    weights[size_t(term - 1)] += weight;
}

TermAverages MarkSums::averages(const MarkRules& rules) const {
    const auto average = [](double sum, double weight) {
        return weight > 0 ? std::optional<double>(sum / weight) : std::nullopt;
    };
    TermAverages averages{average(weighted[0], weights[0]), average(weighted[1], weights[1]), std::nullopt};
    if (rules.yearAverage == YearAverage::AllMarks)
        averages.year = average(weighted[0] + weighted[1], weights[0] + weights[1]);
    else if (averages.term1 && averages.term2)
        averages.year = (*averages.term1 + *averages.term2) / 2;
    else
        averages.year = averages.term1 ? averages.term1 : averages.term2;
    return averages;
}

TermAverages averagesOf(const QList<CountedMark>& marks, const MarkRules& rules) {
    MarkSums sums;
    for (const CountedMark& mark : marks)
        sums.add(mark.value, mark.weight, mark.term);
    return sums.averages(rules);
}

double roundedAverage(double average) {
    // The small addition keeps a sum that should be 4.745 but came out 4.74499999 from rounding down.
    return std::floor(average * 100 + 0.5 + 1e-7) / 100;
}

int predictedMark(std::optional<double> average, const MarkRules& rules) {
    if (!average)
        return 0;
    const double shown = roundedAverage(*average);
    int mark = 1;
    for (int k = 0; k < int(rules.thresholds.size()); ++k)
        if (shown >= rules.thresholds[size_t(k)] - 1e-9)
            mark = k + 2;
    return mark;
}

PredictedMarks predictedMarks(const TermAverages& averages, const MarkRules& rules) {
    return {predictedMark(averages.term1, rules), predictedMark(averages.term2, rules),
            predictedMark(averages.year, rules)};
}

QList<MarkTableRow> markTable(const YearMarks& marks) {
    struct Placed {
        MarkTableRow row;
        int lesson;
    };
    std::vector<Placed> placed;
    for (const SubjectRow& subject : marks.subjects)
        for (const CountedMark& mark : subject.marks)
            placed.push_back({{mark.date, subject.subject, mark.written, mark.value,
                               categoryName(mark.category), mark.weight, mark.term},
                              mark.lesson == 0 ? 9 : mark.lesson});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.row.date != b.row.date ? a.row.date < b.row.date : a.lesson < b.lesson;
    });
    QList<MarkTableRow> rows;
    rows.reserve(qsizetype(placed.size()));
    for (Placed& p : placed)
        rows.append(std::move(p.row));
    return rows;
}

} // namespace SchoolMarks
