// "Szukaj w dzienniku" on a full diary: 3001 days with every field filled, the word in about a tenth
// of them. The index's search, which ignores letter case and the marks of Polish letters, is set
// against the least any search does: a case-sensitive substring scan of the same texts, decoded
// beforehand. Target: the index's search at most 3 times that scan.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "diary/DiarySearch.h"

namespace {

const QDate FirstDay(2000, 1, 1);
const char* const Word = "wycieczka";

const char* const Subjects[] = {"Matematyka",  "Język polski", "Historia",  "Biologia", "Chemia",
                                "Fizyka",      "Geografia",    "Angielski", "Muzyka",   "Wychowanie fizyczne",
                                "Informatyka", "Plastyka",     "Religia"};
const char* const MarkTexts[] = {"5", "4+ 3", "2 nb", "6", "3- 4", "+ +", "1 5", "4"};
const char* const Sentences[] = {
    "Przynieść zeszyt do ćwiczeń i ołówek. ",
    "Jutro kartkówka z ułamków, powtórzyć działania na potęgach. ",
    "Oddać książkę do biblioteki szkolnej przed piątkiem. ",
    "Zebranie rodziców o osiemnastej w sali numer dwanaście. ",
    "Przeczytać lekturę, księgi od pierwszej do trzeciej. ",
    "Nauczyć się wiersza na pamięć i przygotować ilustrację. ",
    "Pani od polskiego prosiła o staranne pismo w zeszycie. ",
    "Źle policzone zadanie domowe, poprawić do środy. ",
    "Żółw Kuby uciekł z terrarium na przerwie. ",
};

QString noteOf(int k) {
    QString note;
    if (k % 10 == 0) // about a tenth of the days
        note +=
            QString::fromUtf8("W środę %1 do muzeum: zabrać legitymację. ").arg(QString::fromLatin1(Word));
    for (int s = k; note.size() < 200; ++s)
        note += QString::fromUtf8(Sentences[s % std::size(Sentences)]);
    return note.left(200);
}

void fillTable(DiaryTable& table) {
    const auto subject = [](int k) { return QString::fromUtf8(Subjects[k % std::size(Subjects)]); };
    for (int k = 1; k <= DiaryTable::SlotCount; ++k)
        table.edit(k, [&](TDiaryEntry& entry) {
            entry.setText(DiaryField::EntryDate, FirstDay.addDays(k).toString(QStringLiteral("yyyy-MM-dd")));
            entry.setText(DiaryField::TestSubject, subject(k));
            entry.setText(DiaryField::QuizSubject1, subject(k + 3));
            entry.setText(DiaryField::QuizSubject2, subject(k + 7));
            for (int row = 1; row <= 8; ++row) {
                entry.setText(subjectField(row), subject(k + row));
                entry.setText(markField(row), QString::fromUtf8(MarkTexts[(k + row) % std::size(MarkTexts)]));
            }
            entry.setText(DiaryField::OtherNote, noteOf(k));
        });
}

struct FullDiary {
    DiaryTable table;
    std::vector<DiaryStats::DiaryDay> days;

    FullDiary() {
        fillTable(table);
        days = DiaryStats::daysBetween(table, RegionalSettings::polishDefaults(), FirstDay,
                                       FirstDay.addDays(DiaryTable::SlotCount));
    }
};

// Pasted queries of 32 KB, the words over and over: every piece of two or more letters of the notes'
// words and the word (about 7000 words, 1057 of them distinct: no day holds them all), or of one
// sentence's words only and the word (92 words, which 99 days hold all of: each day found takes a
// comparison of every word in every field). A search goes a slice at a time, the window handling its events
// between slices. Target: the longest slice, with the query's reading before the first, at most 8 ms (half a
// frame).
// Registered first: the CSV report takes its counters' columns from the first benchmark, and stops at
// a counter it has no column for.
QString hugeQuery(bool oneSentence) {
    QStringList pieces;
    for (const char* sentence : Sentences) {
        for (const QString& word : QString::fromUtf8(sentence).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            for (int from = 0; from < word.size(); ++from)
                for (int length = 2; from + length <= word.size(); ++length)
                    pieces << word.mid(from, length);
        if (oneSentence)
            break;
    }
    pieces << QString::fromLatin1(Word);
    QString query;
    for (int i = 0; query.size() < 32'000; ++i)
        query += pieces[i % pieces.size()] + QLatin1Char(' ');
    return query;
}

void BM_HugeQuerySearchInSlices(benchmark::State& state) {
    const FullDiary diary;
    const DiarySearch::Index index(diary.days);
    const QString query = hugeQuery(state.range(0) == 1);
    double longest = 0;
    int slices = 0;
    qsizetype found = 0;
    qsizetype words = 0;
    for (auto _ : state) {
        slices = 0;
        longest = 0;
        auto start = std::chrono::steady_clock::now();
        DiarySearch::Search search(index, query);
        for (bool done = false; !done; ++slices) {
            done = search.advance();
            const auto end = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(end - start).count());
            start = end;
        }
        found = search.found().size();
        words = search.wordCount();
    }
    state.counters["longest_slice_ms"] = longest;
    state.counters["slices"] = slices;
    state.counters["days_found"] = double(found);
    state.counters["words"] = double(words);
}
BENCHMARK(BM_HugeQuerySearchInSlices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchOneWordFullDiary(benchmark::State& state) {
    const FullDiary diary;
    const DiarySearch::Index index(diary.days);
    const QString word = QString::fromLatin1(Word);
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<DiarySearch::FoundDay> days = index.find(word);
        found = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["days_found"] = double(found);
}
BENCHMARK(BM_SearchOneWordFullDiary)->Unit(benchmark::kMillisecond);

// The reference: the searched fields of every day as decoded texts held in memory, and the days in which
// one of them holds the word as written.
void BM_PlainSubstringScanOfDecodedTexts(benchmark::State& state) {
    const FullDiary diary;
    std::vector<std::vector<QString>> texts;
    for (const DiaryStats::DiaryDay& day : diary.days) {
        std::vector<QString> fields;
        for (int field = int(DiaryField::TestSubject); field <= int(DiaryField::OtherNote); ++field)
            fields.push_back(day.entry->text(static_cast<DiaryField>(field)));
        texts.push_back(std::move(fields));
    }
    const QString word = QString::fromLatin1(Word);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const std::vector<QString>& fields : texts)
            for (const QString& text : fields)
                if (text.contains(word)) {
                    ++found;
                    break;
                }
        benchmark::DoNotOptimize(found);
    }
    state.counters["days_found"] = found;
}
BENCHMARK(BM_PlainSubstringScanOfDecodedTexts)->Unit(benchmark::kMillisecond);

void BM_BuildSearchIndexFullDiary(benchmark::State& state) {
    const FullDiary diary;
    for (auto _ : state) {
        const DiarySearch::Index index(diary.days);
        benchmark::DoNotOptimize(index.dayCount());
    }
}
BENCHMARK(BM_BuildSearchIndexFullDiary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
