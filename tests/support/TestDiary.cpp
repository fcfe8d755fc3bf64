/*
 * Turns short literal descriptions of days into diary entries, then lays them end to end as file
 * bytes or keeps them in a growing list.
 */
#include "support/TestDiary.h"

TDiaryEntry entryOf(const TestDay& day) {
    TDiaryEntry entry;
    entry.setText(DiaryField::EntryDate, QString::fromLatin1(day.key));
    entry.setText(DiaryField::TestSubject, QString::fromUtf8(day.test));
    entry.setText(DiaryField::QuizSubject1, QString::fromUtf8(day.quiz1));
    entry.setText(DiaryField::QuizSubject2, QString::fromUtf8(day.quiz2));
    entry.setText(DiaryField::OtherNote, QString::fromUtf8(day.note));
    // Rows count from 1 and the list from 0, so row 1 takes rows[0].
    for (int row = 1; row <= day.rows.size(); ++row) {
        entry.setText(subjectField(row), QString::fromUtf8(day.rows[row - 1].first));
        entry.setText(markField(row), QString::fromUtf8(day.rows[row - 1].second));
    }
    return entry;
}

QByteArray diaryOf(std::initializer_list<TestDay> days) {
    QByteArray file;
    for (const TestDay& day : days)
        file.append(entryOf(day).bytes.data(), TDiaryEntry::Size);
    return file;
}

void TestDiaryDays::add(const TestDay& day) {
    entries.push_back(entryOf(day));
    // push_back on a deque leaves earlier elements where they are, so pointers already in days
    // stay valid; a vector could move them.
    days.push_back({QDate::fromString(QString::fromLatin1(day.key), Qt::ISODate), &entries.back()});
}

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}
