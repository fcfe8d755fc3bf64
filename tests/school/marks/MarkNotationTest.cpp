#include <gtest/gtest.h>

#include "school/marks/MarkNotation.h"
#include "school/marks/SchoolMarks.h"
#include "support/QtPrinting.h"
#include "support/TestDiary.h"

using namespace SchoolMarks;

namespace {

enum class Counted { Mark, Activity, Note, Listed };

// A year around the one day every case is written on.
const Terms Year{QDate(2023, 9, 1), QDate(2024, 1, 15), QDate(2024, 6, 21)};

} // namespace

// Every form a pupil has always typed beside the same form with a weight of its own, on an ordinary
// day, a quiz day and a test day of the lesson's subject: what is counted, as what and how heavily.
TEST(MarkNotation, EveryFormWithAndWithoutItsOwnWeight) {
    const struct {
        const char* marks; // the lesson's marks field
        const char* test;  // the day's "Sprawdzian:"
        const char* quiz;  // the day's first quiz
        Counted counted;
        double value;
        Category category;
        double weight;
    } cases[] = {
        {"5", "", "", Counted::Mark, 5, Category::Ordinary, 1},
        {"5w3", "", "", Counted::Mark, 5, Category::Ordinary, 3},
        {"5", "Matematyka", "", Counted::Mark, 5, Category::Test, 3},
        {"5w1", "Matematyka", "", Counted::Mark, 5, Category::Test, 1},
        {"5", "", "Matematyka", Counted::Mark, 5, Category::Quiz, 2},
        {"5W4", "", "Matematyka", Counted::Mark, 5, Category::Quiz, 4},
        {"4+", "", "", Counted::Mark, 4.5, Category::Ordinary, 1},
        {"4+w2", "", "", Counted::Mark, 4.5, Category::Ordinary, 2},
        {"4-", "Matematyka", "", Counted::Mark, 3.75, Category::Test, 3},
        {"4-w2", "Matematyka", "", Counted::Mark, 3.75, Category::Test, 2},
        {"6+", "", "", Counted::Mark, 6, Category::Ordinary, 1}, // never above 6
        {"6+w2", "", "", Counted::Mark, 6, Category::Ordinary, 2},
        {"1-", "", "", Counted::Mark, 1, Category::Ordinary, 1}, // never below 1
        {"1-w2", "", "", Counted::Mark, 1, Category::Ordinary, 2},
        {"3-w1.5", "", "", Counted::Mark, 2.75, Category::Ordinary, 1.5},
        {"2w0", "", "", Counted::Mark, 2, Category::Ordinary, 0},
        {"6w10", "", "", Counted::Mark, 6, Category::Ordinary, 10},
        {"+", "", "", Counted::Activity, 0, Category::Ordinary, 0},
        {"+w2", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"-", "Matematyka", "", Counted::Activity, 0, Category::Ordinary, 0},
        {"-w2", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"np", "", "", Counted::Note, 0, Category::Ordinary, 0},
        {"NB", "", "", Counted::Note, 0, Category::Ordinary, 0},
        {"npw2", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"5w", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"5w11", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"5w1.555", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"5w1.", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"5+-", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"5*3", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"4.5", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"0", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"7", "", "", Counted::Listed, 0, Category::Ordinary, 0},
        {"3=", "", "", Counted::Listed, 0, Category::Ordinary, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.marks) + " test=" + c.test + " quiz=" + c.quiz);
        TestDay day{"2023-10-02", {{"Matematyka", c.marks}}};
        day.test = c.test;
        day.quiz1 = c.quiz;
        const TDiaryEntry entry = entryOf(day);
        const YearMarks year = yearMarks({{QDate(2023, 10, 2), &entry}}, Year, MarkRules());
        ASSERT_EQ(year.subjects.size(), 1);
        const SubjectRow& row = year.subjects.first();
        EXPECT_EQ(row.marks.size(), c.counted == Counted::Mark ? 1 : 0);
        EXPECT_EQ(row.pluses[0] + row.minuses[0], c.counted == Counted::Activity ? 1 : 0);
        EXPECT_EQ(year.notCounted.size(), c.counted == Counted::Listed ? 1 : 0);
        if (c.counted == Counted::Mark && !row.marks.isEmpty()) {
            const CountedMark& mark = row.marks.first();
            EXPECT_DOUBLE_EQ(mark.value, c.value);
            EXPECT_EQ(mark.category, c.category);
            EXPECT_DOUBLE_EQ(mark.weight, c.weight);
            EXPECT_EQ(mark.ownWeight,
                      QString::fromLatin1(c.marks).contains(QLatin1Char('w'), Qt::CaseInsensitive));
            EXPECT_EQ(mark.written, QString::fromLatin1(c.marks));
        }
        if (c.counted == Counted::Listed && !year.notCounted.isEmpty()) {
            EXPECT_EQ(year.notCounted.first().text, QString::fromLatin1(c.marks));
        }
    }
}

// The values of "+" and "-" are the school's; 4+ is 4.5 and 4- 3.75 only by default.
TEST(MarkNotation, TheSignsAreWorthWhatTheSchoolSays) {
    const struct {
        double plus, minus;
        const char* item;
        double value;
    } cases[] = {
        {0.5, 0.25, "4+", 4.5},   {0.5, 0.25, "4-", 3.75},  {0.25, 0.25, "4+w2", 4.25},
        {0.25, 0.25, "4-", 3.75}, {0.33, 0.33, "4+", 4.33}, {0.33, 0.33, "4-w3", 3.67},
        {0.33, 0.33, "1-", 1},    {0.33, 0.33, "6+", 6},    {0.75, 0.75, "6-", 5.25},
        {0, 0, "3+", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " +" + std::to_string(c.plus) + " -" + std::to_string(c.minus));
        MarkRules rules;
        rules.plusValue = c.plus;
        rules.minusValue = c.minus;
        const MarkItem item = readItem(QString::fromLatin1(c.item), rules);
        EXPECT_EQ(item.kind, ItemKind::Mark);
        EXPECT_DOUBLE_EQ(item.value, c.value);
    }
}

// The field's items are separated as they always were, the weight notation glued to its mark.
TEST(MarkNotation, AFieldsItems) {
    const QList<MarkItem> items = readField(QStringLiteral("5w3,4+;\t+ nb 5 w3"), MarkRules());
    QStringList kinds;
    for (const MarkItem& item : items)
        kinds << item.text + QLatin1Char('=') + QString::number(int(item.kind));
    const auto kind = [](ItemKind k) { return QString::number(int(k)); };
    EXPECT_EQ(kinds,
              QStringList(
                  {QStringLiteral("5w3=") + kind(ItemKind::Mark),
                   QStringLiteral("4+=") + kind(ItemKind::Mark), QStringLiteral("+=") + kind(ItemKind::Plus),
                   QStringLiteral("nb=") + kind(ItemKind::Note), QStringLiteral("5=") + kind(ItemKind::Mark),
                   QStringLiteral("w3=") + kind(ItemKind::NotCounted)}));
}

TEST(MarkNotation, ThePossibleMarksFromTheLowest) {
    const auto texts = [](const MarkRules& rules) {
        QStringList list;
        for (const PossibleMark& mark : possibleMarks(rules))
            list << mark.text;
        return list.join(QLatin1Char(' '));
    };
    EXPECT_EQ(texts(MarkRules()), QStringLiteral("1 1+ 2- 2 2+ 3- 3 3+ 4- 4 4+ 5- 5 5+ 6- 6"));
    MarkRules even;
    even.plusValue = 0.5;
    even.minusValue = 0.5; // 1+ is 2-: the lower digit's
    EXPECT_EQ(texts(even), QStringLiteral("1 1+ 2 2+ 3 3+ 4 4+ 5 5+ 6"));
    MarkRules none;
    none.plusValue = 0;
    none.minusValue = 0; // the signs are worth nothing: the marks without them
    EXPECT_EQ(texts(none), QStringLiteral("1 2 3 4 5 6"));
}
