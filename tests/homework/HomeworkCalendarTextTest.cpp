#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QTimeZone>

#include <libical/ical.h>

#include "HomeworkTestSupport.h"
#include "homework/CalendarLibrary.h"
#include "homework/HomeworkCalendarText.h"

namespace {

const QDateTime Now = utc("2026-09-14T17:30:05");

// The content lines of iCalendar text, folded lines joined and line ends taken off.
QByteArrayList contentLines(QByteArray text) {
    text.replace("\r\n", "\n");
    text.replace("\n ", "").replace("\n\t", "");
    QByteArrayList lines = text.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// The values of every property of the kind in the VTODO, as libical itself reads the text.
QStringList libicalValues(const QByteArray& text, icalproperty_kind kind) {
    QStringList values;
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    icalcomponent* todo = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT);
    for (icalproperty* property = icalcomponent_get_first_property(todo, kind); property;
         property = icalcomponent_get_next_property(todo, kind))
        values << QString::fromUtf8(icalproperty_get_value_as_string(property));
    icalcomponent_free(calendar);
    return values;
}

HomeworkItem readItem(const QByteArray& text) {
    const HomeworkCalendarText::Reading reading = HomeworkCalendarText::read(text);
    EXPECT_TRUE(reading.isItem) << reading.reason.toStdString();
    EXPECT_EQ(reading.reason, QString());
    return reading.item;
}

HomeworkItem numbered(HomeworkItem item, const char* uid) {
    item.uid = QString::fromLatin1(uid);
    item.lastModified = utc("2026-09-14T17:00:00");
    item.sequence = 3;
    return item;
}

HomeworkItem doneAt(HomeworkItem item, const char* completed) {
    item.done = true;
    item.completed = utc(completed);
    return item;
}

HomeworkItem described(HomeworkItem item, const QString& description) {
    item.description = description;
    return item;
}

} // namespace

// Every item Vardel writes reads back field by field: Polish letters, the characters iCalendar
// escapes, a text long enough to be folded, a subject with a comma, a text with ": " in it, no
// subject, no dates, done with its moment, a note of several lines.
TEST(HomeworkCalendarText, EveryItemReadsBackAsWritten) {
    const QString longText =
        QStringLiteral("przeczytać \"Lalkę\"; rozdziały 1, 2 i 3 \\ streścić każdy w trzech "
                       "zdaniach, zaznaczyć źródła: żółć, gęś, ćma, łódź, ńa, śnieg, źdźbło");
    const HomeworkItem items[] = {
        numbered(homework(QStringLiteral("Matematyka"), QStringLiteral("zadania 1-5 str. 40"),
                          day("2026-09-14"), day("2026-09-16")),
                 "vardel-0123456789abcdef0123456789abcdef"),
        numbered(homework(QStringLiteral("Język polski"), longText, day("2026-09-14"), day("2026-09-21")),
                 "long"),
        numbered(homework(QStringLiteral("Język polski, rozszerzony"), QStringLiteral("Lalka: rozdział 3"),
                          day("2026-09-14"), day("2026-09-15")),
                 "comma-subject"),
        numbered(homework(QStringLiteral("Historia, WOS, geografia"), QStringLiteral("mapa"),
                          day("2026-09-14"), day("2026-09-15")),
                 "two-commas"),
        numbered(homework(QString(), QStringLiteral("Kupić zeszyt: w kratkę"), day("2026-09-14"), {}),
                 "no-subject"),
        numbered(homework(QStringLiteral("Fizyka"), QStringLiteral("doświadczenie")), "no-dates"),
        numbered(doneAt(homework(QStringLiteral("Chemia"), QStringLiteral("tabela"), day("2026-09-01"),
                                 day("2026-09-02")),
                        "2026-09-02T05:59:58"),
                 "done"),
        numbered(
            described(homework(QStringLiteral("Biologia"), QStringLiteral("referat"), day("2026-09-14"),
                               day("2026-10-01")),
                      QStringLiteral("linia pierwsza\nlinia druga, z przecinkiem; i średnikiem\n\\koniec")),
            "described"),
    };
    for (const HomeworkItem& item : items) {
        SCOPED_TRACE(item.uid.toStdString());
        const QByteArray text = HomeworkCalendarText::write(item, QByteArray(), Now);
        expectSameItem(readItem(text), item);

        // CR LF after every line, none longer than 75 octets, not even one folded inside a letter.
        EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
        EXPECT_EQ(text.count('\n'), text.count("\r\n"));
        for (const QByteArray& line : text.split('\n')) {
            EXPECT_LE(line.size(), 76) << line.toStdString(); // with its CR
            EXPECT_TRUE(line.isEmpty() || QString::fromUtf8(line).toUtf8() == line) << line.toStdString();
        }
        const QByteArrayList lines = contentLines(text);
        EXPECT_TRUE(lines.contains("PRODID:-//Vardel//Dzienniczek ucznia//PL"));
        EXPECT_TRUE(lines.contains("VERSION:2.0"));
        EXPECT_TRUE(lines.contains("DTSTAMP:20260914T173005Z"));
        EXPECT_TRUE(lines.contains("CREATED:20260914T173005Z"));
        EXPECT_TRUE(lines.contains("LAST-MODIFIED:20260914T170000Z"));
        EXPECT_TRUE(lines.contains(item.done ? "STATUS:COMPLETED" : "STATUS:NEEDS-ACTION"));
        if (item.due.isValid()) {
            EXPECT_TRUE(
                lines.contains("DUE;VALUE=DATE:" + item.due.toString(QStringLiteral("yyyyMMdd")).toLatin1()));
        }
    }
}

// libical writes a CATEGORIES value with its comma bare, and reads it back (as other programs do) as
// two categories: the subject is made whole again from the SUMMARY, and replacing it takes every
// part of the old one away.
TEST(HomeworkCalendarText, SubjectWithCommaSurvivesTheCategoriesList) {
    HomeworkItem item = numbered(homework(QStringLiteral("Język polski, rozszerzony"),
                                          QStringLiteral("wiersz"), day("2026-09-14"), day("2026-09-15")),
                                 "comma");
    const QByteArray text = HomeworkCalendarText::write(item, QByteArray(), Now);
    EXPECT_EQ(libicalValues(text, ICAL_CATEGORIES_PROPERTY),
              (QStringList{QStringLiteral("Język polski"), QStringLiteral("rozszerzony")}));
    EXPECT_EQ(readItem(text).subject, item.subject);

    item.subject = QStringLiteral("Biologia");
    const QByteArray rewritten = HomeworkCalendarText::write(item, text, Now);
    EXPECT_EQ(libicalValues(rewritten, ICAL_CATEGORIES_PROPERTY), QStringList{QStringLiteral("Biologia")});
    expectSameItem(readItem(rewritten), item);
}

namespace {

// A task as a phone's task list sends it through a calendar server: LF line ends, properties in
// alphabetical order, a SUMMARY folded inside the letter "ł", a due time in a time zone, a second
// category, a priority, X- properties with a parameter, an alarm, no SEQUENCE.
const char PhoneTask[] =
    "BEGIN:VCALENDAR\n"
    "PRODID:-//Example Phone//Tasks 2.1//EN\n"
    "VERSION:2.0\n"
    "BEGIN:VTIMEZONE\n"
    "TZID:Europe/Warsaw\n"
    "BEGIN:STANDARD\n"
    "DTSTART:19701025T030000\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
    "TZNAME:CET\n"
    "TZOFFSETFROM:+0200\n"
    "TZOFFSETTO:+0100\n"
    "END:STANDARD\n"
    "BEGIN:DAYLIGHT\n"
    "DTSTART:19700329T020000\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\n"
    "TZNAME:CEST\n"
    "TZOFFSETFROM:+0100\n"
    "TZOFFSETTO:+0200\n"
    "END:DAYLIGHT\n"
    "END:VTIMEZONE\n"
    "BEGIN:VTODO\n"
    "CATEGORIES:Matematyka,Szko\xC5\x82"
    "a\n"
    "CREATED:20260910T061500Z\n"
    "DTSTAMP:20260910T061500Z\n"
    "DUE;TZID=Europe/Warsaw:20260916T080000\n"
    "LAST-MODIFIED:20260910T061500Z\n"
    "PERCENT-COMPLETE:0\n"
    "PRIORITY:1\n"
    "STATUS:NEEDS-ACTION\n"
    "SUMMARY:Matematyka: zadania 1-5 ze strony 40\\, potem sprawdzi\xC4\x87 z Micha\xC5\n"
    " \x82"
    "em\n"
    "UID:3b1c9f5e-7a2d-4e8c-9d31-2f0a6b5c8e11\n"
    "X-APPLE-SORT-ORDER:123456\n"
    "X-PHONE-LIST;X-COLOR=#ff0000:Szko\xC5\x82"
    "a\n"
    "BEGIN:VALARM\n"
    "ACTION:DISPLAY\n"
    "DESCRIPTION:Przypomnienie\n"
    "TRIGGER;RELATED=END:-PT15H\n"
    "END:VALARM\n"
    "END:VTODO\n"
    "END:VCALENDAR\n";

HomeworkItem phoneTaskItem() {
    HomeworkItem item = homework(QStringLiteral("Matematyka"),
                                 QStringLiteral("zadania 1-5 ze strony 40, potem sprawdzić z Michałem"), {},
                                 day("2026-09-16"));
    item.uid = QStringLiteral("3b1c9f5e-7a2d-4e8c-9d31-2f0a6b5c8e11");
    item.lastModified = utc("2026-09-10T06:15:00");
    return item;
}

} // namespace

// The phone's task reads the same with LF or CR LF line ends and after a byte order mark.
TEST(HomeworkCalendarText, ReadsTextAsPhonesAndServersWriteIt) {
    const QByteArray forms[] = {QByteArray(PhoneTask), withCrLf(PhoneTask),
                                "\xEF\xBB\xBF" + QByteArray(PhoneTask), "\xEF\xBB\xBF" + withCrLf(PhoneTask)};
    for (const QByteArray& text : forms) {
        SCOPED_TRACE(text.left(12).toHex().toStdString());
        expectSameItem(readItem(text), phoneTaskItem());
    }
}

// Ticking the phone's task and editing its text replaces only those properties: every other line, the
// alarm, the time zone, the X- properties, the priority and the due time among them, stays as it was.
TEST(HomeworkCalendarText, RewritingKeepsWhatVardelDoesNotKnow) {
    HomeworkItem item = phoneTaskItem();
    item.text = QStringLiteral("zadania 1-6 ze strony 40");
    item.done = true;
    item.completed = utc("2026-09-15T18:00:00");
    item.sequence = 1;
    item.lastModified = Now;
    const QByteArray rewritten = HomeworkCalendarText::write(item, QByteArray(PhoneTask), Now);
    expectSameItem(readItem(rewritten), item);

    const QByteArrayList edited = {"SUMMARY",  "STATUS",        "COMPLETED", "PERCENT-COMPLETE",
                                   "SEQUENCE", "LAST-MODIFIED", "DTSTAMP",   "CATEGORIES"};
    const QByteArrayList lines = contentLines(rewritten);
    for (const QByteArray& line : contentLines(PhoneTask)) {
        const QByteArray name = line.left(line.indexOf(':')).split(';').front();
        if (!edited.contains(name)) {
            EXPECT_TRUE(lines.contains(line)) << "lost: " << line.toStdString();
        }
    }
    EXPECT_TRUE(lines.contains("PERCENT-COMPLETE:100"));
    EXPECT_TRUE(lines.contains("COMPLETED:20260915T180000Z"));
    EXPECT_TRUE(lines.contains("SEQUENCE:1"));
    EXPECT_TRUE(lines.contains("DTSTAMP:20260914T173005Z"));
    EXPECT_FALSE(lines.contains("CREATED:20260914T173005Z")) << "an item from elsewhere keeps its CREATED";
    EXPECT_EQ(libicalValues(rewritten, ICAL_CATEGORIES_PROPERTY),
              (QStringList{QStringLiteral("Matematyka"), QStringLiteral("Szkoła")}));

    // A new subject takes the first category's place; the phone's second category stays behind it.
    item.subject = QStringLiteral("Fizyka");
    item.due = day("2026-09-17");
    const QByteArray again = HomeworkCalendarText::write(item, rewritten, Now);
    expectSameItem(readItem(again), item);
    EXPECT_EQ(libicalValues(again, ICAL_CATEGORIES_PROPERTY),
              (QStringList{QStringLiteral("Fizyka"), QStringLiteral("Szkoła")}));
    EXPECT_TRUE(contentLines(again).contains("DUE;VALUE=DATE:20260917"));
    EXPECT_TRUE(contentLines(again).contains("TRIGGER;RELATED=END:-PT15H"));
}

// A due day given as a time: in UTC it is the day on this computer's clock, floating or in a zone its
// own day; STATUS or COMPLETED alone mark an item done.
TEST(HomeworkCalendarText, DueTimesAndCompletion) {
    const QDate inUtcHere = QDateTime(day("2026-09-15"), QTime(23, 30), Qt::UTC).toLocalTime().date();
    const struct {
        const char* properties;
        QDate due;
        bool done;
    } cases[] = {
        {"DUE;VALUE=DATE:20260915\n", day("2026-09-15"), false},
        {"DUE:20260915\n", day("2026-09-15"), false},
        {"DUE:20260915T233000Z\n", inUtcHere, false},
        {"DUE:20260915T233000\n", day("2026-09-15"), false},
        {"DUE;TZID=America/New_York:20260915T233000\n", day("2026-09-15"), false},
        {"STATUS:COMPLETED\n", {}, true},
        {"COMPLETED:20260915T120000Z\n", {}, true},
        {"STATUS:IN-PROCESS\nPERCENT-COMPLETE:50\n", {}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.properties);
        const QByteArray text = QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VTODO\nUID:u\nSUMMARY:x\n") +
                                test.properties + "END:VTODO\nEND:VCALENDAR\n";
        const HomeworkItem item = readItem(text);
        EXPECT_EQ(item.due, test.due);
        EXPECT_EQ(item.done, test.done);
        EXPECT_EQ(item.sequence, 0);
    }
}

// Text that is not one calendar with one task is no item, and says why in Polish.
TEST(HomeworkCalendarText, TextThatIsNoItemSaysWhy) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "plik jest pusty"},
        {"\r\n \n", "plik jest pusty"},
        {"\xEF\xBB\xBF", "plik jest pusty"},
        {"\xEF\xBB\xBF\r\n", "plik jest pusty"},
        {"To nie jest kalendarz.\n", "to nie jest tekst iCalendar"},
        {"\x89PNG\r\n\x1A\n\x00\x00", "to nie jest tekst iCalendar"},
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:a\n", "to nie jest tekst iCalendar"},
        {"BEGIN:VTODO\nUID:a\nEND:VTODO\n", "brak kalendarza VCALENDAR"},
        {"BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:e\nDTSTART:20260914T080000Z\nEND:VEVENT\n"
         "END:VCALENDAR\n",
         "to wydarzenie kalendarza, nie zadanie"},
        {"BEGIN:VCALENDAR\nBEGIN:VJOURNAL\nUID:j\nEND:VJOURNAL\nEND:VCALENDAR\n",
         "to notatka kalendarza, nie zadanie"},
        {"BEGIN:VCALENDAR\nVERSION:2.0\nEND:VCALENDAR\n", "w kalendarzu nie ma zadania"},
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:a\nEND:VTODO\nBEGIN:VTODO\nUID:b\nEND:VTODO\nEND:VCALENDAR\n",
         "w pliku jest więcej niż jedno zadanie"},
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:a\nEND:VTODO\nEND:VCALENDAR\n"
         "BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:b\nEND:VTODO\nEND:VCALENDAR\n",
         "w pliku jest więcej niż jeden kalendarz"},
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:a\nEND:VTODO\nBEGIN:VEVENT\nUID:b\nEND:VEVENT\nEND:VCALENDAR\n",
         "poza zadaniem w pliku jest też VEVENT"},
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nSUMMARY:bez UID\nEND:VTODO\nEND:VCALENDAR\n",
         "zadanie nie ma identyfikatora UID"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const HomeworkCalendarText::Reading reading = HomeworkCalendarText::read(QByteArray(test.text));
        EXPECT_FALSE(reading.isItem);
        EXPECT_EQ(reading.reason, QString::fromUtf8(test.reason));
    }
}

// libical is loaded by its name at the first homework file: the build's library has every function the
// homework calls, and a library that lacks them is refused with the first one missing named.
TEST(HomeworkCalendarText, TheCalendarLibraryIsLoadedByItsNameWithEveryFunction) {
    CalendarLibrary notLibical;
    QString problem;
    EXPECT_FALSE(loadCalendarLibrary("libz.so.1", notLibical, problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("w bibliotece kalendarzy libz.so.1 nie ma funkcji ical")))
        << problem.toStdString();

    const CalendarLibrary& loaded = calendarLibrary();
#define EXPECT_FOUND(name) EXPECT_NE(loaded.name, nullptr) << #name;
    VARDEL_CALENDAR_FUNCTIONS(EXPECT_FOUND)
#undef EXPECT_FOUND
    // The very functions of the library the tests link.
    EXPECT_EQ(loaded.icalcomponent_new, &icalcomponent_new);
}
