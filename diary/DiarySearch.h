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
    // words. The whole search at once (Search goes a slice at a time).
    QList<FoundDay> find(const QString& query) const;

    int dayCount() const { return static_cast<int>(m_days.size()); }

private:
    friend class Search;
    std::vector<DiaryStats::DiaryDay> m_days;
    // Every day's searched fields folded, one after another, each field closed by a zero byte, so that
    // no word is found across two fields.
    std::vector<QByteArray> m_folded;
};

// One search of an index, done a slice at a time, so that a window can handle its events between
// slices, however long the query. The query is read once: a word written more than once, or in two
// spellings that fold alike ("Żółw zolw"), is looked for once, the longest words first; the word
// that ruled out the last day is the first one tried on the next. What is found is what Index::find
// finds for the query.
class Search {
public:
    // The work of one slice, counted in bytes of folded text compared, each comparison counted with
    // ComparisonCost bytes more for what it costs besides: about a millisecond on the benchmarks'
    // machine (bench/search_bench.cpp). A slice stops at the first comparison past it, except that the
    // fields of a day found are all gone through in the slice that found it: a comparison in each
    // field for each word, a few milliseconds more only for a query of thousands of words that a single
    // day holds every one of.
    static constexpr qsizetype SliceWork = 2'000'000;
    static constexpr qsizetype ComparisonCost = 32;

    // The index must outlive the search.
    Search(const Index& index, const QString& query);

    // Goes on for about `work` (one comparison at least); true when every day has been looked at.
    bool advance(qsizetype work = SliceWork);
    bool done() const { return m_nextDay >= m_dayCount; }
    // The days found so far, newest first; all of them once done().
    const QList<FoundDay>& found() const { return m_found; }
    // The distinct words looked for; none for a query that finds nothing.
    qsizetype wordCount() const { return m_words.size(); }

private:
    const Index& m_index;
    QList<QByteArray> m_words;
    size_t m_dayCount = 0; // 0 when the query can find nothing
    size_t m_nextDay = 0;
    qsizetype m_nextWord = 0; // of the day m_nextDay, whose words before it were all found
    QList<FoundDay> m_found;
};

} // namespace DiarySearch
