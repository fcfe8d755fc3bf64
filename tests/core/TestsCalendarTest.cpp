/*
 * Checks the iCalendar text that testsCalendar makes from a diary's tests and quizzes, and the
 * UIDs that name its events. A calendar test builds a Diary from short rows, exports its days with
 * a fixed stamp and compares the result. physicalLines checks the CR LF breaks, and contentLines
 * builds on it to undo the folding, so expectations can be written as whole lines. The folding
 * test looks at the physical lines as well. The last two tests tie the export of a single event to
 * the whole calendar and read the UIDs back into day and field.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include <QStringDecoder>

#include "diary/TestsCalendar.h"

namespace {

// A text left out of a row stays an empty string, never null, so a row can stop after its last
// filled field: {{2004, 3, 8}, "Matematyka"} is a day without quizzes.
struct TestsOfDay {
    QDate date;
    const char* test = "";
    const char* quiz1 = "";
    const char* quiz2 = "";
};

// The entries live as long as the fixture; the days point into them, in the order given.
struct Diary {
    // A deque keeps its elements in place when emplace_back adds another, so the addresses stored
    // in days stay valid; a vector could move the entries as it grows. A copy of a Diary would
    // still point into the original's entries.
    std::deque<TDiaryEntry> entries;
    std::vector<DiaryStats::DiaryDay> days;

    Diary(std::initializer_list<TestsOfDay> list) {
        for (const TestsOfDay& day : list) {
            TDiaryEntry& entry = entries.emplace_back();
            entry.setText(DiaryField::EntryDate, day.date.toString(Qt::ISODate));
            entry.setText(DiaryField::TestSubject, QString::fromUtf8(day.test));
            entry.setText(DiaryField::QuizSubject1, QString::fromUtf8(day.quiz1));
            entry.setText(DiaryField::QuizSubject2, QString::fromUtf8(day.quiz2));
            entry.setText(DiaryField::Subject1, QStringLiteral("Matematyka")); // never an event
            days.push_back({day.date, &entry});
        }
    }
};

// The same instant as inWarsaw in the first test, so both are written as 20040305T143015Z.
const QDateTime Stamp(QDate(2004, 3, 5), QTime(14, 30, 15), Qt::UTC);

// The physical lines, without their CR LF; fails the test on a line break that is not CR LF.
QList<QByteArray> physicalLines(const QByteArray& ics) {
    EXPECT_TRUE(ics.endsWith("\r\n"));
    // Splitting at LF leaves a CR at the end of each line and, as the text ends in CR LF, one
    // empty piece after the last, which takeLast removes. A CR still in the line once its last one
    // is chopped off is a stray break.
    QList<QByteArray> lines = ics.split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty());
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
        EXPECT_FALSE(line.contains('\r')) << line.toStdString();
    }
    return lines;
}

// RFC 5545 unfolding: a line starting with a blank continues the one before it.
QStringList contentLines(const QByteArray& ics) {
    // The octets are joined before they are decoded, so a character split at a fold would come out
    // whole here; the folding test decodes each physical line by itself to catch that. LF is free
    // to separate the unfolded lines because physicalLines has split at every one.
    QByteArray unfolded;
    for (const QByteArray& line : physicalLines(ics)) {
        if (line.startsWith(' '))
            unfolded += line.mid(1);
        else
            unfolded += (unfolded.isEmpty() ? "" : "\n") + line;
    }
    return QString::fromUtf8(unfolded).split(QLatin1Char('\n'));
}

// Finds the first event's summary, unfolded but still escaped; an export without events gives an
// empty string.
QString summaryOf(const QByteArray& ics) {
    for (const QString& line : contentLines(ics))
        if (line.startsWith(QLatin1String("SUMMARY:")))
            return line;
    return {};
}

} // namespace

TEST(TestsCalendar, EveryTestAndQuizIsAnAllDayEventOfItsDay) {
    const Diary diary{
        {{2004, 3, 8}, "Matematyka", "Fizyka", " Chemia  "},
        {{2004, 3, 9}, "   ", "", ""},        // blanks only: no test
        {{2004, 3, 31}, "", "", "Biologia"},  // the second quiz field alone, the month ends
        {{2004, 2, 28}, "", "\tPolski", ""},  // a leap year
        {{2004, 12, 31}, "Historia", "", ""}, // the year ends
    };
    // 15:30:15 at an offset of 3600 seconds is 14:30:15 UTC, so the export has to convert the
    // stamp to write 143015Z.
    const QDateTime inWarsaw(QDate(2004, 3, 5), QTime(15, 30, 15), Qt::OffsetFromUTC, 3600);
    const QByteArray ics = testsCalendar(diary.days, inWarsaw);

    // The end date is the day after the event, as iCalendar's DTEND is exclusive. The alarm
    // repeats the summary, and its six hours before midnight come from the default hour 18: 24 -
    // 18 = 6.
    const auto event = [](const char* uid, const char* start, const char* end, const char* summary) {
        return QStringList{QStringLiteral("BEGIN:VEVENT"),
                           QStringLiteral("UID:") + QLatin1String(uid),
                           QStringLiteral("DTSTAMP:20040305T143015Z"),
                           QStringLiteral("DTSTART;VALUE=DATE:") + QLatin1String(start),
                           QStringLiteral("DTEND;VALUE=DATE:") + QLatin1String(end),
                           QStringLiteral("SUMMARY:") + QString::fromUtf8(summary),
                           QStringLiteral("BEGIN:VALARM"),
                           QStringLiteral("ACTION:DISPLAY"),
                           QStringLiteral("TRIGGER:-PT6H"),
                           QStringLiteral("DESCRIPTION:") + QString::fromUtf8(summary),
                           QStringLiteral("END:VALARM"),
                           QStringLiteral("END:VEVENT")};
    };
    QStringList expected{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
                         QStringLiteral("PRODID:-//Vardel//Dzienniczek ucznia//PL"),
                         QStringLiteral("CALSCALE:GREGORIAN")};
    // Events follow the order of the days given, not their dates: 31 March comes before 28
    // February. Within a day the test precedes the quizzes. The number in a quiz's UID is that of
    // its field, so Biologia alone in the second field is still kartkowka-2. Texts lose their
    // outer blanks.
    expected << event("20040308-sprawdzian@vardel", "20040308", "20040309", "Sprawdzian: Matematyka")
             << event("20040308-kartkowka-1@vardel", "20040308", "20040309", "Kartkówka: Fizyka")
             << event("20040308-kartkowka-2@vardel", "20040308", "20040309", "Kartkówka: Chemia")
             << event("20040331-kartkowka-2@vardel", "20040331", "20040401", "Kartkówka: Biologia")
             << event("20040228-kartkowka-1@vardel", "20040228", "20040229", "Kartkówka: Polski")
             << event("20041231-sprawdzian@vardel", "20041231", "20050101", "Sprawdzian: Historia")
             << QStringLiteral("END:VCALENDAR");
    EXPECT_EQ(contentLines(ics), expected);

    // With no days the export is still a complete calendar: the four header lines and the closing
    // one.
    EXPECT_EQ(contentLines(testsCalendar({}, Stamp)), QStringList(expected.mid(0, 4))
                                                          << QStringLiteral("END:VCALENDAR"));
}

TEST(TestsCalendar, ALaterExportDiffersOnlyInItsStamp) {
    const Diary diary{{{2004, 3, 8}, "Matematyka", "Fizyka", "Chemia"}, {{2004, 3, 10}, "", "", "Biologia"}};
    const QByteArray first = testsCalendar(diary.days, Stamp);
    // 40 days and 7 seconds after 5 March 14:30:15 is 14 April 14:30:22.
    const QByteArray later = testsCalendar(diary.days, Stamp.addDays(40).addSecs(7));

    QStringList firstLines = contentLines(first);
    QStringList laterLines = contentLines(later);
    // The loop below indexes both lists by the first one's size, so a difference in length has to
    // end the test here.
    ASSERT_EQ(firstLines.size(), laterLines.size());
    int stamps = 0;
    for (int i = 0; i < firstLines.size(); ++i) {
        if (firstLines[i].startsWith(QLatin1String("DTSTAMP:"))) {
            ++stamps;
            EXPECT_EQ(firstLines[i], QStringLiteral("DTSTAMP:20040305T143015Z"));
            EXPECT_EQ(laterLines[i], QStringLiteral("DTSTAMP:20040414T143022Z"));
        } else {
            EXPECT_EQ(firstLines[i], laterLines[i]);
        }
    }
    // One stamp for each event, three on 8 March and one on 10 March; without this count the loop
    // would also pass on an export with no stamps.
    EXPECT_EQ(stamps, 4);
}

TEST(TestsCalendar, TextsAreEscaped) {
    // Semicolon, comma and backslash get a backslash before them, while CR LF, a lone LF and a
    // lone CR each become one \n. Doubling the backslash keeps a typed \n, as in C:\temp\n, apart
    // from the escape for a line break.
    const struct {
        const char* subject;
        const char* summary;
    } cases[] = {
        {"Fizyka; dział 2", "Sprawdzian: Fizyka\\; dział 2"},
        {"WOS, historia", "Sprawdzian: WOS\\, historia"},
        {"C:\\temp\\n", "Sprawdzian: C:\\\\temp\\\\n"},
        {"a\r\nb\nc\rd", "Sprawdzian: a\\nb\\nc\\nd"},
        {"\"cytat\" i: dwukropek", "Sprawdzian: \"cytat\" i: dwukropek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        const Diary diary{{{2004, 3, 8}, c.subject}};
        EXPECT_EQ(summaryOf(testsCalendar(diary.days, Stamp)),
                  QStringLiteral("SUMMARY:") + QString::fromUtf8(c.summary));
    }
}

// A subject field holds 20 characters; those stored in one byte but written in three octets of
// UTF-8 (typographic quotes, dashes, the ellipsis) and escaped characters make the longest lines.
TEST(TestsCalendar, LongLinesAreFoldedAt75OctetsBetweenCharacters) {
    // Either kind of summary has 20 octets before its subject, the ó of Kartkówka taking two. The
    // first row's subject takes 3 + 10 + 13 * 3 + 3 = 55, which makes 75. DESCRIPTION: is four
    // characters longer than SUMMARY:, hence the alarm's 79.
    const struct {
        const char* test;
        const char* quiz1;
        int folds; // continuation lines in the whole file: of the summaries, then of the alarms' texts
    } cases[] = {
        {"„Żółćę…………………………………”", "", 0 + 1}, // 75 octets: stays whole; the alarm's 79 do not
        {"„Żółć……………………………………”", "", 1 + 1}, // 76 octets: the last character moves on
        {"……………………………………………………", "", 1 + 1}, // 80 octets, the 75th inside a character
        {"", "a…………………………………………………", 1 + 1}, // 78 octets, the 75th ends a character
        {"………………………………………………;x", "", 1 + 1}, // the fold between an escape's two characters
        {"……………………………………………………", "„„„„„„„„„„„„„„„„„„„,", 2 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test + std::string(" | ") + c.quiz1);
        const Diary diary{{{2004, 3, 8}, c.test, c.quiz1}};
        const QByteArray ics = testsCalendar(diary.days, Stamp);

        int folds = 0;
        for (const QByteArray& line : physicalLines(ics)) {
            EXPECT_LE(line.size(), 75) << line.toStdString();
            // A new decoder for each line carries nothing over from the line before, so the rest
            // of a split character counts as an error.
            QStringDecoder utf8(QStringDecoder::Utf8);
            // The decoding runs when the result is converted to a QString, so hasError tells
            // something only after this line.
            const QString decoded = utf8(line);
            EXPECT_FALSE(utf8.hasError()) << "a character split at a fold: " << line.toStdString();
            if (line.startsWith(' ')) {
                ++folds;
                EXPECT_FALSE(line.startsWith("  ")) << "one blank starts a continuation";
            }
        }
        EXPECT_EQ(folds, c.folds);

        // Alarm texts get the summaries' prefix in place of the 12 characters of DESCRIPTION:, so
        // the two lists compare directly although their lines fold at different places.
        QStringList summaries;
        QStringList alarmTexts;
        for (const QString& line : contentLines(ics)) {
            if (line.startsWith(QLatin1String("SUMMARY:")))
                summaries << line;
            else if (line.startsWith(QLatin1String("DESCRIPTION:")))
                alarmTexts << QStringLiteral("SUMMARY:") + line.mid(12);
        }
        EXPECT_EQ(alarmTexts, summaries);
        QStringList expected;
        // Semicolons and commas are enough here, as none of the subjects above holds a backslash
        // or a line break.
        const auto escaped = [](const char* text) {
            return QString::fromUtf8(text)
                .replace(QLatin1Char(';'), QLatin1String("\\;"))
                .replace(QLatin1Char(','), QLatin1String("\\,"));
        };
        if (*c.test)
            expected << QStringLiteral("SUMMARY:Sprawdzian: ") + escaped(c.test);
        if (*c.quiz1)
            expected << QString::fromUtf8("SUMMARY:Kartkówka: ") + escaped(c.quiz1);
        EXPECT_EQ(summaries, expected);
    }
}

// The alarm rings the evening before at the pupil's hour; the day starts at midnight.
TEST(TestsCalendar, TheAlarmIsDueTheEveningBeforeAtTheGivenHour) {
    // The trigger counts back from midnight, so hour 20 gives 24 - 20 = 4 hours. Hours out of
    // range are clamped to 0 and 23: -3 gives a whole day as 0 does, 24 and 99 give one hour as 23
    // does.
    const struct {
        int hour;
        const char* trigger;
    } cases[] = {
        {18, "TRIGGER:-PT6H"}, {20, "TRIGGER:-PT4H"}, {23, "TRIGGER:-PT1H"}, {1, "TRIGGER:-PT23H"},
        {0, "TRIGGER:-P1D"},   {-3, "TRIGGER:-P1D"},  {24, "TRIGGER:-PT1H"}, {99, "TRIGGER:-PT1H"},
    };
    const Diary diary{{{2004, 3, 8}, "Matematyka", "Fizyka"}, {{2004, 3, 10}, "", "", "Biologia"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        QStringList triggers;
        for (const QString& line : contentLines(testsCalendar(diary.days, Stamp, c.hour)))
            if (line.startsWith(QLatin1String("TRIGGER")))
                triggers << line;
        EXPECT_EQ(triggers, QStringList(3, QLatin1String(c.trigger)));
    }
    // Leaving the hour out means 18.
    EXPECT_EQ(testsCalendar(diary.days, Stamp), testsCalendar(diary.days, Stamp, 18));
}

// The events of the export, each as the whole calendar of one event, byte for byte.
TEST(TestsCalendar, OneEventAloneIsTheExportsEvent) {
    // These texts need trimming, escaping and folding, so the two ways of exporting have to agree
    // on all three.
    const Diary diary{{{2004, 3, 8}, "Matematyka", " Fizyka; dział 2 ", "……………………………………………………"},
                      {{2004, 12, 31}, "", "", "Biologia"}};
    const QByteArray whole = testsCalendar(diary.days, Stamp, 7);
    const QByteArray head = whole.left(whole.indexOf("BEGIN:VEVENT"));
    const QByteArray tail = QByteArrayLiteral("END:VCALENDAR\r\n");

    QByteArray events;
    int count = 0;
    for (const DiaryStats::DiaryDay& day : diary.days) {
        for (DiaryField field : TestFields) {
            const QByteArray alone = testEventCalendar(day.date, field, day.entry->text(field), Stamp, 7);
            if (alone.isEmpty())
                continue;
            ++count;
            const QByteArray start =
                head + "BEGIN:VEVENT\r\nUID:" + testEventUid(day.date, field).toLatin1() + "\r\n";
            // The cut below takes away head and tail by their lengths alone, so the test must stop
            // if either is not there.
            ASSERT_TRUE(alone.startsWith(start));
            ASSERT_TRUE(alone.endsWith(QByteArray("END:VEVENT\r\n" + tail)));
            events += alone.mid(head.size(), alone.size() - head.size() - tail.size());
        }
    }
    // Three events on 8 March and one on 31 December; the second day's blank fields gave empty
    // results and were skipped.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(QByteArray(head + events + tail), whole);
    // Further components (the homework's tasks) follow the events, before the calendar's end.
    const QByteArray todo = "BEGIN:VTODO\r\nUID:zadanie-1\r\nEND:VTODO\r\n";
    EXPECT_EQ(testsCalendar(diary.days, Stamp, 7, todo), QByteArray(head + events + todo + tail));

    // Without an event there is no calendar at all: a text of blanks or a field that holds no test
    // gives an empty array, unlike testsCalendar without days.
    EXPECT_TRUE(
        testEventCalendar({2004, 3, 8}, DiaryField::QuizSubject1, QStringLiteral(" \t "), Stamp).isEmpty());
    EXPECT_TRUE(
        testEventCalendar({2004, 3, 8}, DiaryField::Subject1, QStringLiteral("Fizyka"), Stamp).isEmpty());
}

TEST(TestsCalendar, AUidTellsItsDayAndField) {
    for (const QDate date : {QDate(2004, 3, 8), QDate(2004, 2, 29), QDate(1999, 12, 31), QDate(950, 1, 1)}) {
        for (DiaryField field : TestFields) {
            const QString uid = testEventUid(date, field);
            QDate readDate;
            DiaryField readField = DiaryField::EntryDate;
            EXPECT_TRUE(readTestEventUid(uid, readDate, readField)) << uid.toStdString();
            EXPECT_EQ(readDate, date);
            EXPECT_EQ(readField, field);
        }
    }
    EXPECT_EQ(testEventUid({2004, 3, 8}, DiaryField::QuizSubject2),
              QStringLiteral("20040308-kartkowka-2@vardel"));

    // Near misses, each refused: an unknown quiz number, days that do not exist (29 February 2003,
    // month 13, the year 0), seven digits, dashes, extra text at either end, a capital letter, a
    // missing name and a full-width digit 8.
    for (const char* other :
         {"20040308-kartkowka-3@vardel", "20030229-sprawdzian@vardel", "20041301-sprawdzian@vardel",
          "2004038-sprawdzian@vardel", "2004-03-08-sprawdzian@vardel", "20040308-sprawdzian@vardel.ics",
          "x20040308-sprawdzian@vardel", "20040308-Sprawdzian@vardel", "20040308", "",
          "00000308-sprawdzian@vardel", "2004030８-sprawdzian@vardel"}) {
        QDate date;
        DiaryField field = DiaryField::EntryDate;
        EXPECT_FALSE(readTestEventUid(QString::fromUtf8(other), date, field)) << other;
        // A refused UID must not leave a half-read date behind.
        EXPECT_FALSE(date.isValid()) << other;
    }
}
