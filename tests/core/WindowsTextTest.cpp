/*
 * Checks how text typed or stored in the program is fitted to the Windows-1250 code page, to
 * length-prefixed fields and to date keys. Encoding turns what the code page lacks into question
 * marks, whereas keepEncodable removes it beforehand and reports that it did; TypedText::fit
 * applies the same limits to text typed at a caret, looking at the character before it. Tables of
 * cases carry most of the rules, and Qt's own decoder and date parser serve as the reference where
 * one exists.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>

#include "platform/RegionalSettings.h"
#include "platform/ShortString.h"
#include "platform/TypedText.h"
#include "platform/Windows1250.h"
#include "support/QtPrinting.h"

using Windows1250::LineSeparators;

TEST(Windows1250, PolishLettersTakeOneByteEachBothWays) {
    const QString polish = QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ");
    const QByteArray bytes = Windows1250::encode(polish);
    EXPECT_EQ(
        bytes,
        QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9c\x6c\xb9 ja\x9f\xf1 \xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf"));
    EXPECT_EQ(Windows1250::decode(bytes), polish);
}

TEST(Windows1250, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    // The emoji is two UTF-16 units, a surrogate pair, but gives a single question mark.
    EXPECT_EQ(Windows1250::encode(QStringLiteral("a\u0436b\U0001F600c")), QByteArray("a?b?c"));
    EXPECT_EQ(Windows1250::encode(QStringLiteral("\u20ac")), QByteArray("\x80")); // the euro sign is held
}

TEST(Windows1250, EveryByteSurvivesDecodingAndEncoding) {
    // All 256 values are tried, so a byte to which the code page assigns no character must also
    // decode to something that encodes back to it.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    EXPECT_EQ(Windows1250::encode(Windows1250::decode(all)), all);
}

TEST(Windows1250, EveryByteMeansWhatTheSystemsConverterReadsInIt) {
    QStringDecoder system("windows-1250");
    // Qt may not offer this converter on every system; without it the comparison below would mean
    // nothing.
    ASSERT_TRUE(system.isValid());
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // Bytes are decoded one at a time, so a failure names the byte it concerns.
        EXPECT_EQ(Windows1250::decode(QByteArrayView(&c, 1)), system.decode(QByteArrayView(&c, 1))) << byte;
    }
}

TEST(Windows1250, ALetterWrittenWithItsMarkIsStoredAsTheCodePagesOwnLetter) {
    // A letter and its combining mark are joined before they are looked up. That is why a followed
    // by U+0328 gives the one byte B9, and why e with a tilde, which the code page lacks, gives
    // one question mark instead of an e and a question mark.
    const struct {
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {u"a\u0328", "\xb9"},                                     // ą
        {u"A\u0328", "\xa5"},                                     // Ą
        {u"z\u0307", "\xbf"},                                     // ż
        {u"e\u0301", "\xe9"},                                     // é
        {u"Zaz\u0307o\u0301\u0142c\u0301", "Za\xbf\xf3\xb3\xe6"}, // Zażółć, every letter spelt out
        {u"e\u0303", "?"},                                        // ẽ: one character, one '?'
        {u"a\u0328\u20ac", "\xb9\x80"},                           // ą€
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Windows1250::encode(text), c.bytes);
    }
}

TEST(Windows1250, KeepEncodableLeavesOnlyWhatTheCodePageHolds) {
    // What cannot be held is reduced before it is dropped: a letter loses the marks that do not
    // fit and keeps the rest, so ḉ becomes ç and å becomes a. й goes entirely, as the letter under
    // its mark does not fit either. Joining a letter with its mark does not count as dropping. The
    // line and paragraph separators U+2028 and U+2029 stay or go by the caller's choice.
    const struct {
        const char16_t* text;
        LineSeparators separators;
        const char16_t* kept;
        bool dropped;
    } cases[] = {
        {u"Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ", LineSeparators::Drop, u"Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ", false},
        {u"\u20ac \u201ecytat\u201d \u2013 \u2026", LineSeparators::Drop,
         u"\u20ac \u201ecytat\u201d \u2013 \u2026", false},
        {u"", LineSeparators::Drop, u"", false},
        {u"a\U0001F600b", LineSeparators::Drop, u"ab", true},         // emoji
        {u"\u0416\u0443\u043a z", LineSeparators::Drop, u" z", true}, // Cyrillic
        {u"\u0439", LineSeparators::Drop, u"", true},                 // й, its own base letter Cyrillic
        {u"\u65e5\u672c", LineSeparators::Drop, u"", true},           // CJK
        {u"a\u0328", LineSeparators::Drop, u"\u0105", false},         // ą
        {u"e\u0301", LineSeparators::Drop, u"\u00e9", false},         // é
        {u"A\u0328\u0301", LineSeparators::Drop, u"\u0104", true},    // Ą with an acute on top
        {u"e\u0303", LineSeparators::Drop, u"e", true},               // ẽ keeps its letter
        {u"\u1e09", LineSeparators::Drop, u"\u00e7", true},           // ḉ keeps its ç
        {u"\u00e5", LineSeparators::Drop, u"a", true},                // å
        {u"\u0328x", LineSeparators::Drop, u"x", true},               // a mark with no letter
        {u"a\xd800"
         u"b",
         LineSeparators::Drop, u"ab", true},                // lone high surrogate
        {u"a\xdc00", LineSeparators::Drop, u"a", true},     // lone low surrogate
        {u"\xde00\xd83d", LineSeparators::Drop, u"", true}, // a pair the wrong way round
        {u"x\u2028y\u2029z", LineSeparators::Keep, u"x\u2028y\u2029z", false},
        {u"x\u2028y\u2029z", LineSeparators::Drop, u"xyz", true},
        {u"tab\tnew\r\nline", LineSeparators::Drop, u"tab\tnew\r\nline", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // Starts as the opposite of what is expected, so keepEncodable has to set the flag in both
        // directions, false included.
        bool dropped = !c.dropped;
        const QString kept = Windows1250::keepEncodable(text, c.separators, &dropped);
        EXPECT_EQ(kept, QString::fromUtf16(c.kept));
        EXPECT_EQ(dropped, c.dropped);

        // Text that was kept once must pass a second time unchanged and with nothing dropped.
        bool droppedAgain = true;
        EXPECT_EQ(Windows1250::keepEncodable(kept, c.separators, &droppedAgain), kept);
        EXPECT_FALSE(droppedAgain);
        // The code page has no place for the two separators, so they are taken out before the
        // round trip; everything else that was kept must survive it.
        QString shown = kept;
        shown.remove(QChar::LineSeparator).remove(QChar::ParagraphSeparator);
        EXPECT_EQ(Windows1250::decode(Windows1250::encode(shown)), shown);
    }
}

TEST(Windows1250, KeepEncodableTakesEveryCharacterOfTheCodePageAsItIs) {
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = Windows1250::decode(all);
    // Starts true, so that leaving the flag untouched would fail.
    bool dropped = true;
    EXPECT_EQ(Windows1250::keepEncodable(text, LineSeparators::Drop, &dropped), text);
    EXPECT_FALSE(dropped);
}

TEST(TypedText, MarksTypedAfterALetterJoinIt) {
    // A mark at the start of the typed text is tried on the character before the caret. If they
    // join, text begins with the joined letter and replacesPrevious tells the caller to overwrite
    // the old one: a and U+0328 give ą. If they do not, the mark is dropped and the old letter
    // stays outside the result, so e with a tilde gives an empty text, where keepEncodable returns
    // the e. A mark after a typed letter joins that letter and leaves the previous character
    // alone.
    const struct {
        char16_t previous; // 0: the caret at the start
        const char16_t* typed;
        LineSeparators separators;
        const char16_t* text;
        bool replacesPrevious;
        bool dropped;
    } cases[] = {
        {u'a', u"\u0328", LineSeparators::Keep, u"\u0105", true, false},      // ą
        {u'e', u"\u0301", LineSeparators::Drop, u"\u00e9", true, false},      // é
        {u'c', u"\u0327\u0301", LineSeparators::Keep, u"\u00e7", true, true}, // ç, the acute refused
        {u'e', u"\u0303", LineSeparators::Keep, u"", false, true},            // no ẽ: the e stays
        {0, u"\u0328", LineSeparators::Keep, u"", false, true},               // nothing to join
        {0x2029, u"\u0328", LineSeparators::Keep, u"", false, true},          // not across a line
        {u'x', u"ab", LineSeparators::Keep, u"ab", false, false},
        {u'x', u"a\u0328", LineSeparators::Keep, u"\u0105", false, false},
        {u'x', u"\U0001F600", LineSeparators::Keep, u"", false, true},
        {u'a', u"\u0328\U0001F600b", LineSeparators::Keep, u"\u0105b", true, true},
        {u'a', u"\u2028", LineSeparators::Keep, u"\u2028", false, false},
        {u'a', u"\u2028", LineSeparators::Drop, u"", false, true},
        {0xd83d, u"\xde00", LineSeparators::Keep, u"", false, true}, // half an emoji before the caret
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(QString(QChar(c.previous) + QStringLiteral(" + ") + typed).toStdString());
        const TypedText::Insertion fitted = TypedText::fit(QChar(c.previous), typed, c.separators);
        EXPECT_EQ(fitted.text, QString::fromUtf16(c.text));
        EXPECT_EQ(fitted.replacesPrevious, c.replacesPrevious);
        EXPECT_EQ(fitted.dropped, c.dropped);
    }
}

TEST(ShortString, ReadClampsTheLengthAndWriteKeepsTheBytesBehindIt) {
    // The field is one length byte and five characters, and the 5 passed to read and write counts
    // the characters only. A stored length of 9 is therefore read as 5, which keeps the read
    // inside the array.
    char field[6] = {9, 'a', 'b', 'c', 'd', 'e'}; // length byte 9 in a field of 5 characters
    EXPECT_EQ(ShortString::read(field, 5), QByteArrayView("abcde"));

    // Only the length and two characters change, so c, d and e stay behind them.
    ShortString::write(field, 5, "xy");
    EXPECT_EQ(field[0], 2);
    EXPECT_EQ(QByteArray(field + 1, 5), QByteArray("xycde"));

    // Seven characters do not fit: the text is cut to five, and the length byte holds 5, not 7.
    ShortString::write(field, 5, "1234567");
    EXPECT_EQ(field[0], 5);
    EXPECT_EQ(QByteArray(field + 1, 5), QByteArray("12345"));
}

TEST(RegionalSettings, PolishDefaultsWriteAndReadDateKeys) {
    const RegionalSettings polish = RegionalSettings::polishDefaults();
    EXPECT_EQ(polish.dateToStr(QDate(2003, 3, 15)), QStringLiteral("2003-03-15"));
    EXPECT_EQ(polish.strToDate(QStringLiteral("2003-03-15")), QDate(2003, 3, 15));
    // A date in another order of day, month and year is refused, not guessed at.
    EXPECT_FALSE(polish.strToDate(QStringLiteral("15.03.2003")).isValid());
    EXPECT_EQ(polish.timeToStr(QTime(14, 5, 9)), QStringLiteral("14:05:09"));
    // Index 2 is Wednesday, so the names start with Monday at 0.
    EXPECT_EQ(polish.weekdayNames[2], QStringLiteral("środa"));
}

// Keys are read directly in the usual numeric formats; what is read must be what Qt's own parser reads.
TEST(RegionalSettings, ADateKeyReadsAsQtsParserReadsItInEveryFormat) {
    // Besides the usual orders there are formats with one-digit days and months, with letters as
    // separators and with a two-digit year.
    const char* const formats[] = {"yyyy-MM-dd", "dd.MM.yyyy", "yyyy/MM/dd",
                                   "d.M.yyyy",   "yyyyxMMxdd", "dd-MM-yy"};
    const char* const texts[] = {"2003-03-15", "2004-02-29", "2003-02-29",     "2003-13-01", "2003-00-10",
                                 "0000-01-01", "9999-12-31", "2003-3-15",      "2003-03-5",  "2003 03 15",
                                 "2003/03/15", "15.03.2003", "31.04.2003",     "5.3.2003",   "15.03.03",
                                 "15-03-03",   "2003x03x15", "２００３-03-15", "2003-03-1a", "",
                                 " 2003-03-15"};
    for (const char* format : formats) {
        // Each format starts from fresh defaults, so nothing but the date format differs.
        RegionalSettings regional = RegionalSettings::polishDefaults();
        regional.shortDateFormat = QString::fromLatin1(format);
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(format) + " " + text);
            // Each of the 21 texts is read in each of the 6 formats. Invalid dates compare equal,
            // so a text that Qt refuses must be refused here too.
            EXPECT_EQ(regional.strToDate(QString::fromUtf8(text)),
                      QDate::fromString(QString::fromUtf8(text), regional.shortDateFormat));
        }
    }
}
