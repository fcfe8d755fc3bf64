/*
 * Checks TestsMirror against real folders: the calendar files must follow the pupil's tests and
 * quizzes, and other files must survive. A Diary holds the entries, hands them to the mirror
 * through syncDay or syncAll, and also works out the event files they should give. Snapshots of
 * bytes, inodes and times taken around a sync show what was written and what was left alone. Where
 * exact bytes matter the mirror gets a clock from the test, so its stamps can be predicted.
 * Further tests read the files with libical and khal and provoke write errors.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libical/ical.h>

#include "homework/HomeworkFile.h"
#include "homework/TestsMirror.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

// A day's test fields as the pupil stores them.
struct Tests {
    // The empty defaults let a case name only the leading fields: {"", "Fizyka"} sets the first
    // quiz alone, and {} is a day with no test at all.
    const char* test = "";
    const char* quiz1 = "";
    const char* quiz2 = "";
};

QDate dateOf(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The pupil's diary: the days stored so far, each date once.
class Diary {
public:
    // Writes all three test fields each time, so storing a day again clears those that the new
    // Tests leaves empty, as a changed entry would.
    void store(QDate date, const Tests& tests) {
        TDiaryEntry& entry = m_entries[date];
        entry.setText(DiaryField::EntryDate, date.toString(Qt::ISODate));
        entry.setText(DiaryField::TestSubject, QString::fromUtf8(tests.test));
        entry.setText(DiaryField::QuizSubject1, QString::fromUtf8(tests.quiz1));
        entry.setText(DiaryField::QuizSubject2, QString::fromUtf8(tests.quiz2));
        entry.setText(DiaryField::Subject1, QStringLiteral("Matematyka")); // never an event
    }
    void erase(QDate date) { m_entries.erase(date); }
    // The pointer leads into the map and holds until that day is erased; nullptr for a day without
    // an entry is what syncDay is given after a deletion.
    const TDiaryEntry* entry(QDate date) const {
        const auto found = m_entries.find(date);
        return found == m_entries.end() ? nullptr : &found->second;
    }
    std::vector<DiaryStats::DiaryDay> days() const {
        std::vector<DiaryStats::DiaryDay> days;
        // Bound by reference, so that the address taken is that of the entry in the map and not of
        // a copy that ends with the loop.
        for (const auto& [date, entry] : m_entries)
            days.push_back({date, &entry});
        return days;
    }
    // Every event of the diary alone in its calendar, stamped `stamp`, by file name.
    std::map<QString, QByteArray> events(const QDateTime& stamp, int alarmHour = DefaultAlarmHour) const {
        std::map<QString, QByteArray> events;
        for (const auto& [date, entry] : m_entries)
            for (DiaryField field : TestFields) {
                // An empty result means that the field holds no test, so it gets no file name and
                // the folder is expected to have no file for it.
                const QByteArray event = testEventCalendar(date, field, entry.text(field), stamp, alarmHour);
                if (!event.isEmpty())
                    events[testEventUid(date, field) + QStringLiteral(".ics")] = event;
            }
        return events;
    }

private:
    // A map keeps the days in date order, and its entries stay where they are while others are
    // stored or erased, which the pointers given out by entry() and days() rely on.
    std::map<QDate, TDiaryEntry> m_entries;
};

// The text without its DTSTAMP line, for comparing events written at different moments. The
// multiline option makes ^ match at the start of each line, and the CR is optional so that text
// with LF ends is handled too.
QByteArray stampless(const QByteArray& text) {
    return QString::fromUtf8(text)
        .remove(
            QRegularExpression(QStringLiteral("^DTSTAMP:[^\r\n]*\r?\n"), QRegularExpression::MultilineOption))
        .toUtf8();
}

// The regular files of a folder (links to one included), by name, as they are.
std::map<QString, QByteArray> filesIn(const QString& folder) {
    std::map<QString, QByteArray> files;
    // Without QDir::System a link whose target is missing is not listed, so such a name has a
    // stamp in stampsIn but no bytes here.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = readFileBytes(folder + QLatin1Char('/') + name);
    return files;
}

// Every entry of a folder with its device, inode, size and modification time: a file replaced has
// another inode, one written in place another time or size.
std::map<QString, FileStamp> stampsIn(const QString& folder) {
    std::map<QString, FileStamp> stamps;
    // QDir::System is needed for links whose target is missing; hidden entries are included so
    // that a leftover temporary file would be noticed.
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info {};
        // lstat, so that a link is stamped as itself: a change to its target does not show under
        // the link's name, and a link replaced by a file does.
        EXPECT_EQ(::lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &info), 0);
        stamps[name] = FileStamp{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                                 qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
    }
    return stamps;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Keeps the report's own order, so comparing the result with a list checks the order as well.
QStringList leftAloneNames(const TestsMirror::Report& report) {
    QStringList names;
    for (const LeftAloneFile& file : report.leftAlone)
        names << file.fileName;
    return names;
}

// A clock that moves on a minute at each reading, so that every sync stamps its files anew.
struct StepClock {
    // The first reading gives 7:01, since the clock moves before it answers. The function handed
    // out refers to this object, which must outlive the mirror using it and stay where it is.
    QDateTime moment{QDate(2004, 3, 1), QTime(7, 0), Qt::UTC};
    TestsMirror::Clock clock() {
        return [this] {
            moment = moment.addSecs(60);
            return moment;
        };
    }
};

// A task of another program beside the tests.
const QByteArray Homework = QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Inny//Telefon//EN\n"
                                       "BEGIN:VTODO\nUID:zadanie-1\nSUMMARY:Matematyka: str. 40\n"
                                       "END:VTODO\nEND:VCALENDAR\n")
                                .replace("\n", "\r\n");

} // namespace

// The pupil stores days one after another; after each store the folder holds exactly the diary's
// events, only the files whose event changed were written (the others kept their inode and time),
// and a file of another program stays as it was. A sync of the whole diary then finds nothing to do,
// and makes the same files in an empty folder.
TEST(TestsMirror, EachStoredDayLeavesTheFolderHoldingTheDiarysEventsRewritingOnlyWhatChanged) {
    struct Step {
        const char* date;
        Tests tests;
        bool deleted = false; // the day's entry deleted instead of stored
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } sequences[] = {
        {"a test added", {{"2004-03-08", {"Matematyka"}}}},
        {"the subject changed",
         {{"2004-03-08", {"Matematyka", "Fizyka"}}, {"2004-03-08", {"Chemia", "Fizyka"}}}},
        {"a test moved to another day",
         {{"2004-03-08", {"Matematyka"}}, {"2004-03-08", {}}, {"2004-03-10", {"Matematyka"}}}},
        {"the second quiz removed",
         {{"2004-03-08", {"Matematyka", "Fizyka", "Chemia"}}, {"2004-03-08", {"Matematyka", "Fizyka"}}}},
        {"a quiz moved to the other quiz field",
         {{"2004-03-08", {"", "Fizyka"}}, {"2004-03-08", {"", "", "Fizyka"}}}},
        {"a day stored again as it was, blanks aside",
         {{"2004-03-08", {"Matematyka", "Fizyka"}},
          {"2004-03-10", {"Biologia"}},
          {"2004-03-08", {" Matematyka", "Fizyka  "}}}},
        {"everything cleared",
         {{"2004-03-08", {"Matematyka", "Fizyka", "Chemia"}},
          {"2004-12-31", {"", "Historia"}},
          {"2005-01-03", {"Polski; \"Lalka\", cz.1"}},
          {"2004-03-08", {"", "", ""}},
          {"2004-12-31", {}, true},
          {"2005-01-03", {"   "}}}},
    };
    // Each sequence runs in a temporary folder of its own, and after its last step the same diary
    // is also given to two new mirrors, one on the same folder and one on an empty place.
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("kalendarz"));
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFileBytes(folder + QStringLiteral("/zadanie-1.ics"), Homework);
        StepClock clock;
        // One mirror serves all the steps of a sequence, as in a running program; the whole-diary
        // syncs below use new ones that know only what is in the folder.
        TestsMirror mirror(folder, DefaultAlarmHour, clock.clock());
        Diary diary;
        // A model of the folder, name to exact bytes, carried from step to step and changed only
        // where the diary's events change.
        std::map<QString, QByteArray> expected{{QStringLiteral("zadanie-1.ics"), Homework}};

        for (const Step& step : sequence.steps) {
            SCOPED_TRACE(step.date);
            const QDate date = dateOf(step.date);
            // An erased day later gives a null entry, while a day stored with empty fields gives
            // an entry without tests; in both cases its files have to go.
            if (step.deleted)
                diary.erase(date);
            else
                diary.store(date, step.tests);

            // What the store is to change: the new events stamped with the sync's moment.
            const QDateTime stamp = clock.moment.addSecs(60);
            // The stamp is the clock's next reading, worked out without moving the clock: at 7:00
            // the sync will read 7:01. It has to be computed before syncDay runs, because the sync
            // advances the clock.
            const std::map<QString, QByteArray> events = diary.events(stamp);
            QStringList written;
            QStringList removed;
            for (auto it = expected.begin(); it != expected.end();) {
                // Only names with the mirror's own ending can be due for removal, so the other
                // program's task stays in the model.
                if (it->first.endsWith(QLatin1String("@vardel.ics")) && !events.count(it->first)) {
                    removed << it->first;
                    // erase returns the next position, which is why only the other branch steps
                    // forward.
                    it = expected.erase(it);
                } else {
                    ++it;
                }
            }
            for (const auto& [name, event] : events) {
                // A difference in DTSTAMP alone does not count as a change. The model then keeps
                // the older bytes, old stamp included, so a needless rewrite would show up in the
                // comparison of contents below. A subject stored again with extra blanks falls
                // here too and is not written.
                if (!expected.count(name) || stampless(expected[name]) != stampless(event)) {
                    written << name;
                    expected[name] = event;
                }
            }

            const std::map<QString, FileStamp> before = stampsIn(folder);
            const TestsMirror::Report report = mirror.syncDay(date, diary.entry(date));
            // The expected lists were filled while walking maps ordered by name, so only the
            // report's lists need sorting.
            EXPECT_EQ(sorted(report.written), written);
            EXPECT_EQ(sorted(report.removed), removed);
            // A single day's sync does not report the other program's file, unlike the sync of the
            // whole diary further down.
            EXPECT_TRUE(report.leftAlone.empty());
            // Compares whole contents, stamps included: an event written in this step must carry
            // this sync's moment, and the others the moment of the step that last changed them.
            EXPECT_EQ(filesIn(folder), expected);
            for (const auto& [name, stamp] : stampsIn(folder)) {
                // Files reported as written may have a new stamp; the rest must match the
                // snapshot. A file that appeared without being reported is missing from it, and
                // at() then throws and fails the test.
                if (!written.contains(name)) {
                    EXPECT_EQ(stamp, before.at(name)) << name.toStdString() << " was written again";
                }
            }
        }

        const std::map<QString, FileStamp> before = stampsIn(folder);
        const TestsMirror::Report again =
            TestsMirror(folder, DefaultAlarmHour, clock.clock()).syncAll(diary.days());
        EXPECT_EQ(again.written, QStringList());
        EXPECT_EQ(again.removed, QStringList());
        EXPECT_EQ(leftAloneNames(again), QStringList{QStringLiteral("zadanie-1.ics")});
        EXPECT_EQ(stampsIn(folder), before);

        // This folder is deliberately not created, to see that the mirror makes it when it has
        // something to put there.
        const QString fresh = work.filePath(QStringLiteral("nowy"));
        const TestsMirror::Report made =
            TestsMirror(fresh, DefaultAlarmHour, clock.clock()).syncAll(diary.days());
        std::map<QString, QByteArray> madeFiles = filesIn(fresh);
        EXPECT_EQ(made.written.size(), qsizetype(madeFiles.size()));
        // The other program's task was placed only in the first folder, so it leaves the model
        // before the comparison.
        expected.erase(QStringLiteral("zadanie-1.ics"));
        // Must hold before the loop, because looking up a missing name with [] would add an empty
        // entry instead of failing.
        ASSERT_EQ(madeFiles.size(), expected.size());
        // These files were written at a later reading of the clock, so they are compared without
        // their stamps.
        for (const auto& [name, bytes] : expected)
            EXPECT_EQ(stampless(madeFiles[name]), stampless(bytes)) << name.toStdString();
        // After the sequence that clears everything no event remains, and the folder must then not
        // exist.
        EXPECT_EQ(QDir(fresh).exists(), !expected.empty()) << "the folder is made only for a file";
    }
}

// At the start the whole diary is compared with the folder: a missing or changed file is written
// (a copy edited on the phone included, the diary being the source), a file of a test that is gone is
// deleted, an unchanged one is not touched whatever its DTSTAMP, and nothing that is not the
// mirror's own is changed or deleted: each is listed with why.
TEST(TestsMirror, AtTheStartTheFolderIsMadeToHoldTheDiaryAndEverythingElseIsLeftAlone) {
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("kalendarz"));
    ASSERT_TRUE(QDir().mkpath(folder));
    Diary diary;
    diary.store({2004, 3, 8}, {"Matematyka", "Fizyka"});
    diary.store({2004, 3, 10}, {"", "", "Biologia"});
    const QDateTime earlier(QDate(2004, 2, 1), QTime(12, 0), Qt::UTC);
    const QDateTime now(QDate(2004, 3, 5), QTime(16, 45, 30), Qt::UTC);
    // The same diary rendered twice: with the old moment for files already in the folder, and with
    // the new one for what the sync should write.
    const std::map<QString, QByteArray> oldEvents = diary.events(earlier);
    const std::map<QString, QByteArray> newEvents = diary.events(now);

    const auto put = [&folder](const char* name, const QByteArray& bytes) {
        writeFileBytes(folder + QLatin1Char('/') + QString::fromUtf8(name), bytes);
    };
    // Unchanged but for the moment it was written.
    put("20040308-sprawdzian@vardel.ics", oldEvents.at(QStringLiteral("20040308-sprawdzian@vardel.ics")));
    // Edited on the phone: another summary, LF line ends.
    put("20040308-kartkowka-1@vardel.ics",
        QByteArray(oldEvents.at(QStringLiteral("20040308-kartkowka-1@vardel.ics")))
            .replace("Fizyka", "Fizyka (przesunięta)")
            .replace("\r\n", "\n"));
    // A test no longer in the diary, and one whose day the diary never had.
    put("20040309-sprawdzian@vardel.ics", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    // Empty, yet still the mirror's own by its name, so it is expected to be deleted.
    put("20031224-kartkowka-2@vardel.ics", "");
    // Not the mirror's: another program's event and task, temporary and hidden files, names that are
    // no UID of a test, a file that is no calendar.
    const char* const NotATest = "nie jest sprawdzianem ani kartkówką z dziennika";
    const char* const Temporary = "plik tymczasowy lub ukryty";
    const char* const NotIcs = "nie jest plikiem .ics";
    // Refers to the event of the first quiz, the first by file name; some of the names below carry
    // it to show that a valid event inside does not make a file the mirror's.
    const QByteArray& someEvent = oldEvents.begin()->second;
    // Names close to the mirror's own but not quite: a third quiz where a day has two, the 30th of
    // February, a suffix after .ics, a leading dot. The 70 KiB file is expected to be refused for
    // its name and not its size, so the name is what gives the reason.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } foreign[] = {
        {"zadanie-1.ics", Homework, NotATest},
        {"urodziny@telefon.ics", QByteArray(someEvent).replace("@vardel", "@telefon"), NotATest},
        {"20040308-sprawdzian@vardel.ics.a7Xk2Q", "BEGIN:VCAL", Temporary},
        {"20040310-kartkowka-2@vardel.ics.tmp", "", Temporary},
        {".20040308-kartkowka-2@vardel.ics", someEvent, Temporary},
        {"20040308-kartkowka-3@vardel.ics", someEvent, NotATest},
        {"20040230-sprawdzian@vardel.ics", "\x01\x02garbage", NotATest},
        {"color", "#ff0000", NotIcs},
        {"śmieci.bin", QByteArray(70 * 1024, 'x'), NotIcs},
    };
    std::map<QString, QString> expectedLeftAlone;
    for (const auto& f : foreign) {
        put(f.name, f.bytes);
        expectedLeftAlone[QString::fromUtf8(f.name)] = QString::fromUtf8(f.reason);
    }
    // The mirror's names taken by what it never writes through or deletes: a folder, links, a file too
    // big to be an event.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("20040310-kartkowka-2@vardel.ics")));
    // The link's target is relative and leads to the task in the same folder, so writing through
    // the link would overwrite that task.
    ASSERT_TRUE(QFile::link(QStringLiteral("zadanie-1.ics"),
                            folder + QStringLiteral("/20040308-kartkowka-2@vardel.ics")));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("brak.ics"), folder + QStringLiteral("/20050101-sprawdzian@vardel.ics")));
    // One byte above the limit. The diary has no test on that day, so a smaller file of this name
    // would be deleted as stale.
    put("20040101-sprawdzian@vardel.ics", QByteArray(TestsMirror::MaxFileBytes + 1, ' '));
    // Stored after oldEvents and newEvents were made, so neither holds this quiz; the sync meets
    // an event that it wants to write and cannot.
    diary.store({2004, 3, 8}, {"Matematyka", "Fizyka", "Chemia"}); // its name is a link
    // Taken once everything is in place and right before the sync, so that any difference
    // afterwards is the sync's doing.
    const std::map<QString, QByteArray> filesBefore = filesIn(folder);
    const std::map<QString, FileStamp> stampsBefore = stampsIn(folder);

    // The clock stands still at `now`, which lets the rewritten file be compared with newEvents
    // byte for byte.
    const TestsMirror::Report report =
        TestsMirror(folder, DefaultAlarmHour, [&now] { return now; }).syncAll(diary.days());

    // Only the copy edited on the phone is written: the test differs in its stamp alone, and the
    // names of the two second quizzes are taken by a link and a folder.
    EXPECT_EQ(report.written, QStringList{QStringLiteral("20040308-kartkowka-1@vardel.ics")});
    EXPECT_EQ(sorted(report.removed), (QStringList{QStringLiteral("20031224-kartkowka-2@vardel.ics"),
                                                   QStringLiteral("20040309-sprawdzian@vardel.ics")}));
    std::map<QString, QString> leftAlone;
    for (const LeftAloneFile& file : report.leftAlone)
        leftAlone[file.fileName] = file.reason;
    // The names blocked by something other than a small regular file join the list, each with the
    // reason for what stands there.
    expectedLeftAlone[QStringLiteral("20040310-kartkowka-2@vardel.ics")] = QStringLiteral("folder");
    expectedLeftAlone[QStringLiteral("20040308-kartkowka-2@vardel.ics")] =
        QStringLiteral("dowiązanie symboliczne");
    expectedLeftAlone[QStringLiteral("20050101-sprawdzian@vardel.ics")] =
        QStringLiteral("dowiązanie symboliczne");
    expectedLeftAlone[QStringLiteral("20040101-sprawdzian@vardel.ics")] =
        QStringLiteral("plik większy niż 64 KiB");
    EXPECT_EQ(leftAlone, expectedLeftAlone);
    EXPECT_TRUE(std::is_sorted(
        report.leftAlone.begin(), report.leftAlone.end(),
        [](const LeftAloneFile& a, const LeftAloneFile& b) { return a.fileName < b.fileName; }));

    const std::map<QString, QByteArray> filesAfter = filesIn(folder);
    const std::map<QString, FileStamp> stampsAfter = stampsIn(folder);
    for (const auto& [name, reason] : expectedLeftAlone) {
        EXPECT_EQ(stampsAfter.at(name), stampsBefore.at(name)) << name.toStdString();
        // The folder and the link without a target have no bytes in filesIn, so for them the
        // unchanged stamp is the whole check.
        if (filesBefore.count(name)) {
            EXPECT_EQ(filesAfter.at(name), filesBefore.at(name)) << name.toStdString();
        }
    }
    // Still the old bytes: with the earlier DTSTAMP in the file and a later clock, nothing else
    // differed, so no write was due.
    EXPECT_EQ(filesAfter.at(QStringLiteral("20040308-sprawdzian@vardel.ics")),
              oldEvents.at(QStringLiteral("20040308-sprawdzian@vardel.ics")));
    EXPECT_EQ(stampsAfter.at(QStringLiteral("20040308-sprawdzian@vardel.ics")),
              stampsBefore.at(QStringLiteral("20040308-sprawdzian@vardel.ics")));
    EXPECT_EQ(filesAfter.at(QStringLiteral("20040308-kartkowka-1@vardel.ics")),
              newEvents.at(QStringLiteral("20040308-kartkowka-1@vardel.ics")));
    // filesIn reads through the link, so this would show the quiz on chemistry had the sync
    // written to the link or replaced it.
    EXPECT_EQ(filesAfter.at(QStringLiteral("20040308-kartkowka-2@vardel.ics")), Homework)
        << "the link's target";
    EXPECT_EQ(filesAfter.count(QStringLiteral("20040309-sprawdzian@vardel.ics")), 0u);
    EXPECT_EQ(filesAfter.count(QStringLiteral("20031224-kartkowka-2@vardel.ics")), 0u);

    // A stored day whose name is taken says so too, and writes nothing.
    const TestsMirror::Report day = TestsMirror(folder).syncDay({2004, 3, 10}, diary.entry({2004, 3, 10}));
    EXPECT_EQ(day.written, QStringList());
    // Only the name that this day needs is reported, not the other files that the sync of the
    // whole diary listed.
    EXPECT_EQ(leftAloneNames(day), QStringList{QStringLiteral("20040310-kartkowka-2@vardel.ics")});
    EXPECT_EQ(stampsIn(folder), stampsAfter);
}

// The files as a real reader sees them: libical's parser finds one calendar with one all-day event
// named by its file, its summary, and an alarm the evening before at the pupil's hour saying the same.
TEST(TestsMirror, LibicalReadsEachFileAsOneAllDayEventWithItsAlarm) {
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("kalendarz"));
    Diary diary;
    // Semicolon, comma and quotation marks try the escaping of text, and the long run of
    // three-byte characters tries the folding of lines, which must not spoil a character.
    diary.store({2004, 3, 8}, {"Matematyka", "Fizyka; dział 2, „B”", "……………………………………………………"});
    diary.store({2004, 12, 31}, {"", "", "Historia"});
    // The trigger counts from midnight at the start of the day, so hour h the day before is h - 24
    // hours: 18 gives -6 hours, or -21600 seconds, and 0 gives a full day.
    const struct {
        int hour;
        int triggerSeconds;
    } alarms[] = {{18, -6 * 3600}, {7, -17 * 3600}, {0, -24 * 3600}};
    for (const auto& alarm : alarms) {
        SCOPED_TRACE(alarm.hour);
        // The same folder serves all three hours, so from the second round on the existing files
        // must be rewritten for the alarm alone, though the diary has not changed.
        TestsMirror(folder, alarm.hour).syncAll(diary.days());
        const std::map<QString, QByteArray> files = filesIn(folder);
        // Three fields of 8 March and one of 31 December.
        ASSERT_EQ(files.size(), 4u);
        const std::map<QString, std::pair<QDate, QString>> expected{
            {QStringLiteral("20040308-sprawdzian@vardel"),
             {{2004, 3, 8}, QStringLiteral("Sprawdzian: Matematyka")}},
            {QStringLiteral("20040308-kartkowka-1@vardel"),
             {{2004, 3, 8}, QStringLiteral("Kartkówka: Fizyka; dział 2, „B”")}},
            {QStringLiteral("20040308-kartkowka-2@vardel"),
             {{2004, 3, 8}, QStringLiteral("Kartkówka: ……………………………………………………")}},
            {QStringLiteral("20041231-kartkowka-2@vardel"),
             {{2004, 12, 31}, QStringLiteral("Kartkówka: Historia")}},
        };
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(name.toStdString());
            // The caller owns the parsed tree and frees it at the end of the loop; the strings
            // read from it belong to the tree and are copied into QString while it is alive.
            icalcomponent* calendar = icalparser_parse_string(bytes.constData());
            ASSERT_NE(calendar, nullptr);
            EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
            // libical can return a calendar even when some lines were malformed and records those
            // as errors inside it, so a result that is not null is not enough.
            EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
            EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_ANY_COMPONENT), 1);
            icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
            ASSERT_NE(event, nullptr);
            const QString uid = QString::fromUtf8(icalcomponent_get_uid(event));
            ASSERT_EQ(name, uid + QStringLiteral(".ics"));
            ASSERT_TRUE(expected.count(uid));
            const auto& [date, summary] = expected.at(uid);
            EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(event)), summary);
            const icaltimetype start = icalcomponent_get_dtstart(event);
            const icaltimetype end = icalcomponent_get_dtend(event);
            EXPECT_TRUE(start.is_date && end.is_date);
            EXPECT_EQ(QDate(start.year, start.month, start.day), date);
            // The end of an all-day event is exclusive, so one day is written as ending on the
            // next: 31 December 2004 ends on 1 January 2005, across the year.
            EXPECT_EQ(QDate(end.year, end.month, end.day), date.addDays(1));

            EXPECT_EQ(icalcomponent_count_components(event, ICAL_ANY_COMPONENT), 1);
            icalcomponent* valarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
            ASSERT_NE(valarm, nullptr);
            icalproperty* action = icalcomponent_get_first_property(valarm, ICAL_ACTION_PROPERTY);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(icalproperty_get_action(action), ICAL_ACTION_DISPLAY);
            EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(valarm)), summary);
            icalproperty* trigger = icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY);
            ASSERT_NE(trigger, nullptr);
            const icaltriggertype when = icalproperty_get_trigger(trigger);
            // A trigger is either a fixed moment or a duration; a null time shows that it is the
            // relative kind, which the next check reads in seconds, negative meaning before the
            // start.
            EXPECT_TRUE(icaltime_is_null_time(when.time));
            EXPECT_EQ(icaldurationtype_as_int(when.duration), alarm.triggerSeconds);
            icalcomponent_free(calendar);
        }
    }
}

// khal, told the folder is a calendar, lists the test on its day and not on the days around it.
TEST(TestsMirror, KhalShowsTheTestOnItsDay) {
    // A missing khal fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    const QString khal = QStandardPaths::findExecutable(QStringLiteral("khal"));
    ASSERT_FALSE(khal.isEmpty()) << "khal is not installed (scripts/install-deps tests)";
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("kalendarz"));
    Diary diary;
    diary.store({2004, 3, 8}, {"Matematyka", "Fizyka"});
    diary.store({2004, 3, 10}, {"", "", "Biologia"});
    TestsMirror(folder).syncAll(diary.days());

    const QString config = work.filePath(QStringLiteral("khal.conf"));
    // arg() replaces only numbered places, so %H, %M, %Y and the like reach khal as they are. Both
    // paths are given in one call, which keeps a percent sign within the first from being taken
    // for a place of the second.
    writeFileBytes(config, QStringLiteral("[calendars]\n[[kalendarz]]\npath = %1\nreadonly = True\n"
                                          "[sqlite]\npath = %2\n"
                                          "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                                          "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                                          "longdatetimeformat = %Y-%m-%d %H:%M\n")
                               .arg(folder, work.filePath(QStringLiteral("khal.db")))
                               .toUtf8());
    // Runs khal for one day and returns its event lines, sorted so that the order khal chooses for
    // events of the same day does not matter.
    const auto list = [&](const char* day) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Home and the XDG folders point into the temporary folder, so that the user's own
        // settings and data play no part; the UTF-8 locale is there for the Polish letters in the
        // titles.
        environment.insert(QStringLiteral("HOME"), work.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), work.path());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
        process.start(khal,
                      {QStringLiteral("-c"), config, QStringLiteral("list"), QStringLiteral("--format"),
                       QStringLiteral("{start-date}|{title}"), QLatin1String(day), QStringLiteral("1d")});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QStringList lines;
        // The format puts a bar between date and title, so a line without one, such as a heading
        // or an empty line, is no event and is dropped.
        for (const QString& line :
             QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.contains(QLatin1Char('|')))
                lines << line;
        return sorted(lines);
    };
    EXPECT_EQ(list("2004-03-08"), (QStringList{QStringLiteral("2004-03-08|Kartkówka: Fizyka"),
                                               QStringLiteral("2004-03-08|Sprawdzian: Matematyka")}));
    EXPECT_EQ(list("2004-03-07"), QStringList());
    // Would list the tests of the 8th if their end were read as a day belonging to the event.
    EXPECT_EQ(list("2004-03-09"), QStringList());
    EXPECT_EQ(list("2004-03-10"), QStringList{QStringLiteral("2004-03-10|Kartkówka: Biologia")});
}

// A folder that cannot be made or written is a FileError naming it, in Polish; nothing else changes.
TEST(TestsMirror, AFolderThatCannotBeWrittenIsAFileError) {
    QTemporaryDir work;
    Diary diary;
    diary.store({2004, 3, 8}, {"Matematyka"});

    const QString file = work.filePath(QStringLiteral("kalendarz"));
    writeFileBytes(file, "nie folder");
    // Here the obstacle is a parent: the folder cannot be made because the path above it is a
    // file.
    const QString inFile = work.filePath(QStringLiteral("kalendarz/podfolder"));
    const struct {
        const char* what;
        QString folder;
        QString message;
    } cases[] = {
        {"a file in the folder's place", file, QStringLiteral("kalendarz: To nie jest folder")},
        {"a file in the way of the folder's own", inFile, QStringLiteral("podfolder: To nie jest folder")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both ways into the mirror must fail alike, the sync of the whole diary and that of a
        // single day.
        for (bool wholeDiary : {true, false}) {
            // Constructed outside the try block, so the error is expected from the sync and not
            // from setting up the mirror on a bad path.
            TestsMirror mirror(c.folder);
            try {
                if (wholeDiary)
                    mirror.syncAll(diary.days());
                else
                    mirror.syncDay({2004, 3, 8}, diary.entry({2004, 3, 8}));
                // Reached only when the sync returned normally, which would hide the failure from
                // the caller.
                ADD_FAILURE() << "no FileError";
            } catch (const FileError& error) {
                EXPECT_EQ(error.systemText(), c.message);
            }
        }
    }
    // The file in the folder's place must be neither replaced nor emptied by the four attempts.
    EXPECT_EQ(readFileBytes(file), QByteArray("nie folder"));

    // A write-protected folder: the stale file stays, the new one is not made.
    QFile::setPermissions(work.path(),
                          QFile::permissions(work.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString folder = work.filePath(QStringLiteral("chroniony"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The diary has nothing on 9 March, so a sync of that day would have to delete this file.
    const QString stale = folder + QStringLiteral("/20040309-sprawdzian@vardel.ics");
    writeFileBytes(stale, "stary");
    makeWritableForAnyone(stale);
    {
        WriteProtection protection(stale, WriteProtection::Folder);
        // A null entry tries the deletion and a stored one the creation; the error must name the
        // file concerned, not the folder that refuses.
        const struct {
            QDate date;
            const TDiaryEntry* entry;
            QString message;
        } writes[] = {
            {{2004, 3, 9}, nullptr, QStringLiteral("20040309-sprawdzian@vardel.ics: Brak uprawnień")},
            {{2004, 3, 8},
             diary.entry({2004, 3, 8}),
             QStringLiteral("20040308-sprawdzian@vardel.ics: Brak uprawnień")},
        };
        for (const auto& w : writes) {
            try {
                TestsMirror(folder).syncDay(w.date, w.entry);
                ADD_FAILURE() << "no FileError";
            } catch (const FileError& error) {
                EXPECT_EQ(error.systemText(), w.message);
            }
        }
    }
    // Checked after the protected block. Hidden files are listed too, so a temporary file left
    // behind by the failed write would also break the comparison.
    EXPECT_EQ(filesIn(folder),
              (std::map<QString, QByteArray>{{QStringLiteral("20040309-sprawdzian@vardel.ics"), "stary"}}));
}
