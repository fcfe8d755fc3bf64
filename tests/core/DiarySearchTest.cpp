#include <gtest/gtest.h>

#include <QStringList>

#include "diary/DiarySearch.h"
#include "platform/Windows1250.h"
#include "support/TableOfDays.h"

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

struct Day {
    const char* key;
    QList<std::pair<DiaryField, const char*>> fields;
};

TDiaryEntry entryOf(const Day& day) {
    TDiaryEntry entry;
    entry.setText(DiaryField::EntryDate, QString::fromLatin1(day.key));
    for (const auto& [field, text] : day.fields)
        entry.setText(field, utf8(text));
    return entry;
}

DiaryTable tableOf(std::initializer_list<Day> days) {
    return tableOfDays(days);
}

QString fieldName(DiaryField field) {
    static const char* const names[] = {
        "EntryDate", "Test",     "Quiz1",    "Quiz2",    "Subject1", "Subject2", "Subject3",
        "Subject4",  "Subject5", "Subject6", "Subject7", "Subject8", "Mark1",    "Mark2",
        "Mark3",     "Mark4",    "Mark5",    "Mark6",    "Mark7",    "Mark8",    "Note"};
    return QString::fromLatin1(names[static_cast<int>(field)]);
}

// "2004-03-01 Note[0:Żółw 19:Żółw]": each found day, its fields and where the words are in them, shown
// as the start and the text the range covers; a mark with the subject of its row from the day's entry,
// as the window shows it: "Mark3[0:2](Chemia)".
QStringList describe(const QList<DiarySearch::FoundDay>& days) {
    QStringList lines;
    for (const auto& day : days) {
        QString line = day.date.toString(Qt::ISODate);
        for (const auto& hit : day.hits) {
            QStringList ranges;
            for (const auto& [start, length] : hit.ranges)
                ranges << QStringLiteral("%1:%2").arg(start).arg(hit.text.mid(start, length));
            line += QStringLiteral(" %1[%2]").arg(fieldName(hit.field), ranges.join(QLatin1Char(' ')));
            const int row = static_cast<int>(hit.field) - static_cast<int>(DiaryField::Mark1) + 1;
            if (row >= 1 && row <= 8)
                line += QStringLiteral("(%1)").arg(day.entry->text(subjectField(row)));
        }
        lines << line;
    }
    return lines;
}

} // namespace

TEST(DiarySearch, EveryPolishLetterFindsAndIsFoundByItsPlainLetterInEitherCase) {
    const struct {
        const char* small;
        const char* capital;
        char plain;
    } letters[] = {{"ą", "Ą", 'a'}, {"ć", "Ć", 'c'}, {"ę", "Ę", 'e'}, {"ł", "Ł", 'l'}, {"ń", "Ń", 'n'},
                   {"ó", "Ó", 'o'}, {"ś", "Ś", 's'}, {"ź", "Ź", 'z'}, {"ż", "Ż", 'z'}};
    for (const auto& letter : letters) {
        const QString forms[] = {utf8(letter.small), utf8(letter.capital), QString(QLatin1Char(letter.plain)),
                                 QString(QLatin1Char(letter.plain)).toUpper()};
        for (const QString& stored : forms) {
            TDiaryEntry day = entryOf({"2004-03-05", {}});
            day.setText(DiaryField::OtherNote, QStringLiteral("x%1x").arg(stored));
            const DiarySearch::Index index({{QDate(2004, 3, 5), &day}});
            for (const QString& queried : forms) {
                SCOPED_TRACE(QString(stored + QStringLiteral(" found by ") + queried).toStdString());
                EXPECT_EQ(describe(index.find(queried)),
                          QStringList{QStringLiteral("2004-03-05 Note[1:%1]").arg(stored)});
            }
            // The next plain letter is another letter.
            EXPECT_TRUE(index.find(QString(QLatin1Char(letter.plain + 1))).isEmpty()) << letter.small;
        }
    }
}

TEST(DiarySearch, EveryByteFoldsToItsPlainSmallLetterOrStaysAsItIs) {
    const struct {
        const char* letters;
        char plain;
    } cases[] = {
        {"AaĄąÁáÂâĂăÄä", 'a'}, {"CcĆćČčÇç", 'c'}, {"DdĎďĐđ", 'd'}, {"EeĘęÉéĚěËë", 'e'},
        {"IiÍíÎî", 'i'},       {"LlŁłĹĺĽľ", 'l'}, {"NnŃńŇň", 'n'}, {"OoÓóÔôÖöŐő", 'o'},
        {"RrŔŕŘř", 'r'},       {"SsŚśŠšŞş", 's'}, {"TtŤťŢţ", 't'}, {"UuÚúŮůÜüŰű", 'u'},
        {"YyÝý", 'y'},         {"ZzŹźŻżŽž", 'z'}, {"Bb", 'b'},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = Windows1250::encode(utf8(c.letters));
        for (char byte : bytes)
            EXPECT_EQ(DiarySearch::foldedByte(byte), c.plain) << c.letters << " " << int(uchar(byte));
    }
    // Not letters, and letters without a plain small form in the code page.
    const QByteArray others =
        Windows1250::encode(utf8("09 ?!.,;:-+\t\r\n€„”§°×÷ßµˇ˘˛")) + QByteArray(1, '\0');
    for (char byte : others)
        EXPECT_EQ(DiarySearch::foldedByte(byte), byte) << int(uchar(byte));
    // No byte folds to a capital, and a folded byte folds to itself.
    for (int byte = 0; byte < 256; ++byte) {
        const char folded = DiarySearch::foldedByte(static_cast<char>(byte));
        EXPECT_FALSE(Windows1250::decode(QByteArrayView(&folded, 1)).front().isUpper()) << byte;
        EXPECT_EQ(DiarySearch::foldedByte(folded), folded) << byte;
    }
}

TEST(DiarySearch, TheQuerysWordsAreSeparatedByBlanksAndFolded) {
    const struct {
        const char16_t* query;
        QList<QByteArray> words;
    } cases[] = {
        {u"  Żółw\tZOLW\r\n x ", {"zolw", "zolw", "x"}},
        {u"z\u0307o\u0301\u0142w", {"zolw"}}, // each mark written apart from its letter
        {u"4+ 3-", {"4+", "3-"}},
        {u"\u65e5\u672c kot", {"??", "kot"}},
        {u"", {}},
        {u" \t\r\n\u00a0 ", {}},
    };
    for (const auto& c : cases) {
        const QString query = QString::fromUtf16(c.query);
        SCOPED_TRACE(query.toStdString());
        EXPECT_EQ(DiarySearch::queryWords(query), c.words);
    }
}

TEST(DiarySearch, TheDaysFoundNewestFirstWithTheirFieldsAndRanges) {
    using F = DiaryField;
    const DiaryTable table = tableOf({
        {"2004-03-01",
         {{F::TestSubject, "Biologia"},
          {F::QuizSubject1, "Matematyka"},
          {F::Subject1, "Język polski"},
          {F::Mark1, "5"},
          {F::Subject3, "Chemia"},
          {F::Mark3, "2"},
          {F::OtherNote, "Żółw zjadł sałatę. Żółw śpi."}}},
        {"2004-03-03",
         {{F::TestSubject, "Fizyka"},
          {F::QuizSubject1, "chemia"},
          {F::OtherNote, "Kartkówka z chemii? Tak."}}},
        {"2004-03-02",
         {{F::QuizSubject2, "MATEMATYKA"},
          {F::Subject1, "Historia"},
          {F::Mark1, "4+"},
          {F::OtherNote, "zolw w ogrodzie"}}},
        {"2004-02-28", {{F::OtherNote, "Wycieczka do zoo"}}}, // replaced by the entry on screen
        {"2004-02-20", {{F::OtherNote, "Żółw"}}},             // before the days searched
    });
    const TDiaryEntry onScreen = entryOf(
        {"2004-02-28", {{F::OtherNote, "Teatr, potem zoo"}, {F::Subject8, "Polski"}, {F::Mark8, "2"}}});
    const auto days = DiaryStats::daysBetween(table, RegionalSettings::polishDefaults(), QDate(2004, 2, 21),
                                              QDate(2004, 3, 31), &onScreen);

    const struct {
        const char* query;
        QList<const char*> found;
    } cases[] = {
        {"żółw", {"2004-03-02 Note[0:zolw]", "2004-03-01 Note[0:Żółw 19:Żółw]"}},
        {"ZOLW", {"2004-03-02 Note[0:zolw]", "2004-03-01 Note[0:Żółw 19:Żółw]"}},
        {"matematyka", {"2004-03-02 Quiz2[0:MATEMATYKA]", "2004-03-01 Quiz1[0:Matematyka]"}},
        {"polski", {"2004-03-01 Subject1[6:polski]", "2004-02-28 Subject8[0:Polski]"}},
        {"CHEMIA", {"2004-03-03 Quiz1[0:chemia]", "2004-03-01 Subject3[0:Chemia]"}},
        // Every word, each in any field of the same day.
        {"  historia\tZÓŁW ", {"2004-03-02 Subject1[0:Historia] Note[0:zolw]"}},
        {"sałatę żółw", {"2004-03-01 Note[0:Żółw 11:sałatę 19:Żółw]"}},
        {"fizyka chemia", {"2004-03-03 Test[0:Fizyka] Quiz1[0:chemia]"}},
        {"chemia historia", {}},
        // No word across two fields: "Fizyka" ends where "chemia" begins.
        {"kachem", {}},
        {"fizykachemia", {}},
        // Overlapping and touching occurrences are joined.
        {"ółw żół", {"2004-03-02 Note[0:zolw]", "2004-03-01 Note[0:Żółw 19:Żółw]"}},
        {"zo lw", {"2004-03-02 Note[0:zolw]", "2004-03-01 Note[0:Żółw 19:Żółw]"}},
        // A mark: the window shows it with its subject.
        {"2", {"2004-03-01 Mark3[0:2](Chemia)", "2004-02-28 Mark8[0:2](Polski)"}},
        {"4+", {"2004-03-02 Mark1[0:4+](Historia)"}},
        // The date key is not searched: it would find every day.
        {"2004", {}},
        {"03-01", {}},
        // The entry on screen in place of its stored day.
        {"teatr", {"2004-02-28 Note[0:Teatr]"}},
        {"wycieczka", {}},
        {"zoo", {"2004-02-28 Note[13:zoo]"}},
        // A character the code page cannot hold finds nothing, not even the '?' written for it.
        {"chemii?", {"2004-03-03 Note[12:chemii?]"}},
        {"chemii\u65e5", {}},
        {"żółw \u65e5", {}},
        {"nic", {}},
        {"", {}},
        {" \t\r\n ", {}},
    };
    const DiarySearch::Index index(days);
    EXPECT_EQ(index.dayCount(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        QStringList found;
        for (const char* day : c.found)
            found << utf8(day);
        EXPECT_EQ(describe(index.find(utf8(c.query))), found);
    }
}

// A search in slices, however small, finds what one search finds; a word written again, in any case or
// without its marks, is looked for once, and a pasted query of thousands of words finds what its
// distinct words find.
TEST(DiarySearch, ASearchInSlicesFindsWhatOneSearchFindsEachWordLookedForOnce) {
    using F = DiaryField;
    const DiaryTable table = tableOf({
        {"2004-03-01",
         {{F::TestSubject, "Biologia"},
          {F::QuizSubject1, "Matematyka"},
          {F::Subject3, "Chemia"},
          {F::Mark3, "2"},
          {F::OtherNote, "Żółw zjadł sałatę. Żółw śpi."}}},
        {"2004-03-02",
         {{F::QuizSubject2, "MATEMATYKA"},
          {F::Subject1, "Historia"},
          {F::Mark1, "4+"},
          {F::OtherNote, "zolw w ogrodzie"}}},
        {"2004-03-03",
         {{F::TestSubject, "Fizyka"},
          {F::QuizSubject1, "chemia"},
          {F::OtherNote, "Kartkówka z chemii? Tak."}}},
    });
    const auto days = DiaryStats::daysBetween(table, RegionalSettings::polishDefaults(), QDate(2004, 3, 1),
                                              QDate(2004, 3, 31));
    const DiarySearch::Index index(days);
    const QString pasted = QStringLiteral("historia ŻÓŁW Historia zolw ").repeated(1200); // 33 600 characters

    const struct {
        QString query;
        qsizetype words;
        QList<const char*> found;
    } cases[] = {
        {utf8("żółw"), 1, {"2004-03-02 Note[0:zolw]", "2004-03-01 Note[0:Żółw 19:Żółw]"}},
        {utf8("ŻÓŁW zolw Żółw żółw"), 1, {"2004-03-02 Note[0:zolw]", "2004-03-01 Note[0:Żółw 19:Żółw]"}},
        {pasted, 2, {"2004-03-02 Subject1[0:Historia] Note[0:zolw]"}},
        // Each day ruled out by another word.
        {utf8("matematyka chemia"), 2, {"2004-03-01 Quiz1[0:Matematyka] Subject3[0:Chemia]"}},
        {utf8("chemia historia matematyka"), 3, {}},
        // Overlapping words, one inside another: their places joined as before.
        {utf8("sałatę żółw łw"), 3, {"2004-03-01 Note[0:Żółw 11:sałatę 19:Żółw]"}},
        {utf8("żółw \u65e5"), 0, {}},
        {QString(), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query.left(40).toStdString());
        QStringList expected;
        for (const char* day : c.found)
            expected << utf8(day);
        EXPECT_EQ(describe(index.find(c.query)), expected);
        for (qsizetype work : {qsizetype(1), qsizetype(60), DiarySearch::Search::SliceWork}) {
            SCOPED_TRACE(work);
            DiarySearch::Search search(index, c.query);
            EXPECT_EQ(search.wordCount(), c.words);
            int slices = 1;
            while (!search.advance(work))
                ++slices;
            EXPECT_TRUE(search.done());
            EXPECT_EQ(describe(search.found()), expected);
            if (work == 1 && !c.found.isEmpty()) // one comparison a slice: a day found takes a slice a word
                EXPECT_GE(slices, index.dayCount() - 1 + c.words);
        }
    }
}
