#include "school/marks/SchoolMarks.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include <QCollator>
#include <QHash>
#include <QLocale>

#include "platform/Windows1250.h"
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

// Whether a stored field holds only blanks, as a trimmed text would be empty.
bool isBlank(QByteArrayView stored) {
    for (char byte : stored)
        if (byte > ' ' && byte < 0x7f)
            return false;
    return QStringView(Windows1250::decode(stored)).trimmed().isEmpty();
}

// What a diary writes on thousands of days in a few ways (its subjects, the test and quiz fields, the
// items of the marks fields), each read once a count and kept by its stored bytes: the views point
// into the days' entries, which outlive the count.
class DiaryReading {
public:
    struct Subject {
        QString text;    // without surrounding blanks
        int row = -1;    // its row of the year, once it has something in a marks field
        NameWords words; // as a test or quiz field names it
        bool wordsRead = false;
    };

    explicit DiaryReading(const MarkRules& rules) : m_rules(rules) {}

    Subject& subject(QByteArrayView stored) {
        return kept(m_subjects, stored, [&] {
            return Subject{Windows1250::decode(stored).trimmed(), -1, {}, false};
        });
    }
    const NameWords& words(Subject& subject) {
        if (!subject.wordsRead && !subject.text.isEmpty())
            subject.words = m_names.subject(subject.text);
        subject.wordsRead = true;
        return subject.words;
    }
    const QList<NameWords>& fieldParts(QByteArrayView stored) {
        return kept(m_fields, stored, [&] { return m_names.field(Windows1250::decode(stored)); });
    }
    // Every "5" or "4+" of a diary shares one text.
    const MarkItem& item(QByteArrayView stored) {
        return kept(m_items, stored, [&] { return readItem(Windows1250::decode(stored), m_rules); });
    }

private:
    const MarkRules& m_rules;
    NameMatcher m_names;
    std::unordered_map<std::string_view, Subject> m_subjects;
    std::unordered_map<std::string_view, QList<NameWords>> m_fields;
    std::unordered_map<std::string_view, MarkItem> m_items;

    // The value kept for these bytes, read the first time they are met.
    template <typename Value, typename Read>
    static Value& kept(std::unordered_map<std::string_view, Value>& values, QByteArrayView stored,
                       Read read) {
        const std::string_view key(stored.data(), size_t(stored.size()));
        auto found = values.find(key);
        if (found == values.end())
            found = values.emplace(key, read()).first;
        return found->second;
    }
};

using DaySubjects = std::array<DiaryReading::Subject*, 8>;

// Which of a day's lessons its test and quiz fields name.
class DayCategories {
public:
    DayCategories(const TDiaryEntry& entry, const DaySubjects& subjects, DiaryReading& reading) {
        m_categories.fill(Category::Ordinary);
        const DiaryField fields[] = {DiaryField::TestSubject, DiaryField::QuizSubject1,
                                     DiaryField::QuizSubject2};
        for (DiaryField field : fields) {
            const QByteArrayView stored = entry.storedBytes(field);
            if (stored.isEmpty())
                continue;
            const QList<NameWords>& parts = reading.fieldParts(stored);
            if (parts.isEmpty())
                continue;
            // Of the lessons the field names, those it names by the most words.
            std::array<int, 8> scores{};
            int best = 0;
            for (int row = 0; row < 8; ++row) {
                scores[size_t(row)] = namingScore(parts, reading.words(*subjects[size_t(row)]));
                best = qMax(best, scores[size_t(row)]);
            }
            const Category named = field == DiaryField::TestSubject ? Category::Test : Category::Quiz;
            for (int row = 0; row < 8; ++row)
                if (best > 0 && scores[size_t(row)] == best &&
                    m_categories[size_t(row)] == Category::Ordinary)
                    m_categories[size_t(row)] = named;
        }
    }
    Category of(int row) const { return m_categories[size_t(row - 1)]; }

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

// A year's marks counted in two readings of its days: the first makes each subject's row at its first
// lesson with something in its marks field and counts the items of its fields; the second counts the
// items into lists made to size once instead of growing mark by mark through thousands.
class YearCount {
public:
    YearCount(const std::vector<DiaryStats::DiaryDay>& days, const Terms& terms, const MarkRules& rules)
        : m_days(days), m_rules(rules), m_reading(rules) {
        m_year.terms = terms;
        for (const DiaryStats::DiaryDay& day : days) {
            const std::optional<DayLessons> lessons = lessonsOf(day);
            if (!lessons)
                continue;
            for (int row = 1; row <= 8; ++row)
                if (lessons->marked[size_t(row - 1)]) {
                    const int subject = rowOf(*lessons->subjects[size_t(row - 1)]);
                    forEachItem(day.entry->storedBytes(markField(row)),
                                [&](QByteArrayView) { ++m_itemCounts[size_t(subject)]; });
                }
        }
    }

    YearMarks counted() {
        for (size_t k = 0; k < m_itemCounts.size(); ++k) {
            // Every mark is an item, or a few of them ("+++"); so is everything written.
            m_year.subjects[qsizetype(k)].marks.reserve(m_itemCounts[k]);
            m_year.subjects[qsizetype(k)].written.reserve(m_itemCounts[k]);
        }
        for (const DiaryStats::DiaryDay& day : m_days) {
            const std::optional<DayLessons> lessons = lessonsOf(day);
            if (!lessons)
                continue;
            const DayCategories categories(*day.entry, lessons->subjects, m_reading);
            for (int row = 1; row <= 8; ++row)
                if (lessons->marked[size_t(row - 1)])
                    countLesson(day, lessons->term, row, lessons->subjects[size_t(row - 1)]->row,
                                categories.of(row));
        }
        for (SubjectRow& row : m_year.subjects) {
            row.averages = averagesOf(row.marks, m_rules);
            row.predicted = predictedMarks(row.averages, m_rules);
        }
        sortSubjects(m_year.subjects);
        return std::move(m_year);
    }

private:
    struct DayLessons {
        int term;
        std::array<bool, 8> marked; // something in the lesson's marks field
        DaySubjects subjects;
    };

    // None for a day outside the year or without anything in its marks fields.
    std::optional<DayLessons> lessonsOf(const DiaryStats::DiaryDay& day) {
        DayLessons lessons{m_year.terms.termOf(day.date), {}, {}};
        if (lessons.term == 0)
            return std::nullopt;
        bool anyMarks = false;
        for (int row = 1; row <= 8; ++row) {
            lessons.marked[size_t(row - 1)] = !isBlank(day.entry->storedBytes(markField(row)));
            anyMarks = anyMarks || lessons.marked[size_t(row - 1)];
        }
        if (!anyMarks)
            return std::nullopt;
        for (int row = 1; row <= 8; ++row)
            lessons.subjects[size_t(row - 1)] = &m_reading.subject(day.entry->storedBytes(subjectField(row)));
        return lessons;
    }

    // The subject's row of the year, made when it is first met.
    int rowOf(DiaryReading::Subject& subject) {
        if (subject.row >= 0)
            return subject.row;
        const QString key = subject.text.toCaseFolded();
        auto found = m_rowOf.constFind(key);
        if (found == m_rowOf.constEnd()) {
            found = m_rowOf.insert(key, int(m_year.subjects.size()));
            SubjectRow added;
            added.withoutSubject = subject.text.isEmpty();
            added.subject = added.withoutSubject ? withoutSubjectName() : subject.text;
            m_year.subjects.append(added);
            m_tallies.push_back({});
            m_itemCounts.push_back(0);
        }
        subject.row = *found;
        return subject.row;
    }

    void countLesson(const DiaryStats::DiaryDay& day, int term, int row, int subject, Category category) {
        const MarkRules& rules = m_rules;
        const QDate date = day.date;
        SubjectRow& target = m_year.subjects[subject];
        ActivityTally& tally = m_tallies[size_t(subject)];
        if (tally.term != term)
            tally = {term, 0, 0}; // pluses and minuses of an earlier term add up to nothing more
        const QByteArrayView marks = day.entry->storedBytes(markField(row));
        forEachItem(marks, [&](QByteArrayView stored) {
            const MarkItem& item = m_reading.item(stored);
            switch (item.kind) {
            case ItemKind::Mark:
                target.written << item.text;
                target.marks.append({date, item.text, item.value,
                                     item.ownWeight.value_or(rules.categoryWeight(category)), row, term,
                                     category, item.ownWeight.has_value()});
                break;
            case ItemKind::Plus:
                ++target.pluses[term - 1];
                if (rules.activityMarks && ++tally.pluses == rules.plusesPerMark) {
                    target.marks.append({date, QString(rules.plusesPerMark, QLatin1Char('+')),
                                         double(rules.plusesMark), rules.categoryWeight(Category::Pluses), 0,
                                         term, Category::Pluses, false});
                    tally.pluses = 0;
                }
                break;
            case ItemKind::Minus:
                ++target.minuses[term - 1];
                if (rules.activityMarks && ++tally.minuses == rules.minusesPerMark) {
                    target.marks.append({date, QString(rules.minusesPerMark, QLatin1Char('-')),
                                         double(rules.minusesMark), rules.categoryWeight(Category::Minuses),
                                         0, term, Category::Minuses, false});
                    tally.minuses = 0;
                }
                break;
            case ItemKind::Note:
                target.written << item.text;
                break;
            case ItemKind::NotCounted:
                target.written << item.text;
                m_year.notCounted.append({date, target.subject, item.text});
                break;
            }
        });
    }

    const std::vector<DiaryStats::DiaryDay>& m_days;
    const MarkRules& m_rules;
    DiaryReading m_reading;
    YearMarks m_year;
    QHash<QString, int> m_rowOf;
    std::vector<ActivityTally> m_tallies;
    std::vector<qsizetype> m_itemCounts;
};

} // namespace

YearMarks yearMarks(const std::vector<DiaryStats::DiaryDay>& days, const Terms& terms,
                    const MarkRules& rules) {
    return YearCount(days, terms, rules).counted();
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
