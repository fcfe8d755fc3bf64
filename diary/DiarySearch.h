#pragma once

#include <vector>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "diary/DiaryEntry.h"
#include "diary/DiaryStats.h"

// Searching the diary's days for words, the way a pupil remembers them: letter case and the marks
// of Polish letters do not matter ("zolw" and "ŻÓŁW" find "żółw", "żółw" finds "zolw"), and every
// word must occur in the same day's entry, each in any of its fields (the test, both quizzes, the
// eight subjects, the eight marks and the note).
//
// The texts are compared as the file stores them, one Windows-1250 byte a character, after each byte
// is folded to its plain small letter; so a position in a folded field is the same position in the
// field's decoded text.
namespace DiarySearch {

// The query's words, separated by blanks, each folded as the texts are. A word with a character the
// code page cannot hold is kept as it is folded ('?' in its place); Index::find finds nothing for a
// query with such a word, even where a text holds that '?'.
QList<QByteArray> queryWords(const QString& query);

// One byte folded: small letters, Polish and other accented letters without their marks ("Ż" and
// "ż" to "z", "Ł" to "l"), anything else as it stands.
char foldedByte(char byte);

// A field of a found day that holds at least one of the words.
struct FieldHit {
    DiaryField field;
    QString text; // the field's decoded text
    // Where the words occur in `text`: start and length, in order of the start, without overlaps
    // (overlapping or touching occurrences are joined).
    QList<std::pair<int, int>> ranges;
};

struct FoundDay {
    QDate date;
    QList<FieldHit> hits;               // in record order of the fields (DiaryField)
    const TDiaryEntry* entry = nullptr; // the day's entry, for the fields around a hit
};

// The days' texts, folded once, so that each query scans them without decoding anything. The days
// are those the statistics read (DiaryStats::daysBetween: the entry on screen in place of its stored
// day); the entries must outlive the index.
class Index {
public:
    explicit Index(std::vector<DiaryStats::DiaryDay> days);

    // The days whose entry holds every word of the query, newest first; none for a query without
    // words.
    QList<FoundDay> find(const QString& query) const;

    int dayCount() const { return static_cast<int>(m_days.size()); }

private:
    std::vector<DiaryStats::DiaryDay> m_days;
    // Every day's searched fields folded, one after another, each field closed by a zero byte, so that
    // no word is found across two fields.
    std::vector<QByteArray> m_folded;
};

} // namespace DiarySearch
