#include <gtest/gtest.h>

#include <deque>

#include "diary/MarksSheet.h"

namespace {

struct Lesson {
    const char* subject;
    const char* marks;
};

// The entries live as long as the fixture; the days point into them, in the order given.
struct Diary {
    std::deque<TDiaryEntry> entries;
    std::vector<DiaryStats::DiaryDay> days;

    void add(QDate date, std::initializer_list<Lesson> lessons) {
        TDiaryEntry& entry = entries.emplace_back();
        entry.setText(DiaryField::EntryDate, date.toString(Qt::ISODate));
        entry.setText(DiaryField::TestSubject, QStringLiteral("Fizyka")); // never a row
        int row = 0;
        for (const Lesson& lesson : lessons) {
            ++row;
            entry.setText(subjectField(row), QString::fromUtf8(lesson.subject));
            entry.setText(markField(row), QString::fromUtf8(lesson.marks));
        }
        days.push_back({date, &entry});
    }
};

const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray Heading = QByteArrayLiteral("Data;Dzie\xC5\x84;Przedmiot;Oceny;\xC5\x9Arednia dnia\r\n");

} // namespace

TEST(MarksSheet, ARowForEveryLessonWithMarksInDateAndLessonOrder) {
    Diary diary;
    diary.add({2004, 3, 8}, {{" Matematyka ", "5 4+ nb"},
                             {"Fizyka", "+"},
                             {"", "3"}, // no subject, still a row
                             {"Chemia", ""},
                             {"Biologia", "   "},
                             {"Polski", "nb"},
                             {"Historia", ""},
                             {"WF", "1 2 2"}}); // the eighth lesson
    diary.add({2004, 3, 10}, {{"Matematyka", " 2-;6;3 "}});
    diary.add({2004, 3, 12}, {{"Chemia", ""}}); // a day without marks
    diary.add({2004, 3, 14}, {{"", ""}, {"Religia", "6"}});
    diary.add({2005, 1, 3}, {{"Angielski", "- 4"}});

    const QByteArray expected = Bom + Heading +
                                "2004-03-08;Poniedziałek;Matematyka;5 4+ nb;4,75\r\n"
                                "2004-03-08;Poniedziałek;Fizyka;+;\r\n"
                                "2004-03-08;Poniedziałek;;3;3,00\r\n"
                                "2004-03-08;Poniedziałek;Polski;nb;\r\n"
                                "2004-03-08;Poniedziałek;WF;1 2 2;1,67\r\n"
                                "2004-03-10;Środa;Matematyka;\" 2-;6;3 \";3,58\r\n"
                                "2004-03-14;Niedziela;Religia;6;6,00\r\n"
                                "2005-01-03;Poniedziałek;Angielski;- 4;4,00\r\n";
    EXPECT_EQ(marksSheet(diary.days).toStdString(), expected.toStdString());
    EXPECT_EQ(marksSheet({}), Bom + Heading);
}

TEST(MarksSheet, EveryWeekdayByItsPolishName) {
    Diary diary;
    for (int day = 8; day <= 14; ++day)
        diary.add({2004, 3, day}, {{"Matematyka", "5"}});
    QStringList weekdays;
    for (const QByteArray& line : marksSheet(diary.days).split('\n').mid(1))
        if (!line.isEmpty())
            weekdays << QString::fromUtf8(line.split(';').value(1));
    EXPECT_EQ(weekdays.join(QLatin1Char(' ')),
              QString::fromUtf8("Poniedziałek Wtorek Środa Czwartek Piątek Sobota Niedziela"));
}

TEST(MarksSheet, FieldsAreQuotedWhereTheSeparatorQuotesOrLineBreaksNeedIt) {
    const struct {
        const char* subject;
        const char* marks;
        const char* row;
    } cases[] = {
        {"Pan \"Tadeusz\"; cz,1", "5", "2004-03-09;Wtorek;\"Pan \"\"Tadeusz\"\"; cz,1\";5;5,00"},
        {"\"", "4", "2004-03-09;Wtorek;\"\"\"\";4;4,00"},
        {"Polski, lektura", "5,4", "2004-03-09;Wtorek;Polski, lektura;5,4;4,50"},
        {"Plastyka", "5;3", "2004-03-09;Wtorek;Plastyka;\"5;3\";4,00"},
        {"Muzyka\r\nchór", "6", "2004-03-09;Wtorek;\"Muzyka\r\nchór\";6;6,00"},
        {"Muzyka\nchór", "6", "2004-03-09;Wtorek;\"Muzyka\nchór\";6;6,00"},
        {"Muzyka\rchór", "6", "2004-03-09;Wtorek;\"Muzyka\rchór\";6;6,00"},
        {"a'b", "3+", "2004-03-09;Wtorek;a'b;3+;3,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        Diary diary;
        diary.add({2004, 3, 9}, {{c.subject, c.marks}});
        EXPECT_EQ(marksSheet(diary.days).toStdString(),
                  QByteArray(Bom + Heading + c.row + "\r\n").toStdString());
    }
}
