// The folder's real readers: Python's icalendar module reads every field of the files Vardel writes,
// and todoman lists them and ticks one, which Vardel then reads and edits in turn.

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "HomeworkTestSupport.h"
#include "homework/HomeworkFolder.h"
#include "support/TestFiles.h"

namespace {

// Every file of a folder as Python's icalendar reads it, one JSON object a file, by file name.
const char IcalendarReader[] = R"(
import datetime, json, os, sys
import icalendar

def moment(todo, name):
    value = todo.get(name)
    return None if value is None else value.dt.astimezone(datetime.timezone.utc).strftime('%Y-%m-%dT%H:%M:%SZ')

def day(todo, name):
    value = todo.get(name)
    return None if value is None else value.dt.isoformat()

def categories(todo):
    value = todo.get('CATEGORIES')
    values = value if isinstance(value, list) else [] if value is None else [value]
    return [str(category) for value in values for category in value.cats]

files = []
for name in sorted(os.listdir(sys.argv[1])):
    with open(os.path.join(sys.argv[1], name), 'rb') as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    todos = calendar.walk('VTODO')
    todo = todos[0]
    files.append({
        'file': name, 'todos': len(todos), 'version': str(calendar.get('VERSION')),
        'prodid': str(calendar.get('PRODID')), 'uid': str(todo.get('UID')), 'summary': str(todo.get('SUMMARY')),
        'categories': categories(todo), 'dtstart': day(todo, 'DTSTART'), 'due': day(todo, 'DUE'),
        'status': str(todo.get('STATUS')), 'completed': moment(todo, 'COMPLETED'),
        'description': str(todo.get('DESCRIPTION', '')), 'sequence': int(todo.get('SEQUENCE', -1)),
        'dtstamp': moment(todo, 'DTSTAMP'), 'created': moment(todo, 'CREATED'),
        'last-modified': moment(todo, 'LAST-MODIFIED')})
print(json.dumps(files))
)";

// The outcome of one outside program. ok is true only for a normal exit with code 0 within the
// time limit; output is its standard output alone and is kept even when ok is false.
struct ProgramRun {
    bool ok = false;
    QByteArray output;
};

// Runs a program to its end with the test's own directory as home, so the settings and caches of
// whoever runs the tests play no part. A failure is recorded here without ending the test, so
// callers may ignore the result or go on to parse what output there is.
ProgramRun run(const QString& program, const QStringList& arguments, const QString& home) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    // A fixed UTF-8 locale keeps the Polish letters in arguments and output independent of the
    // machine's settings.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waits up to one minute. The call also gives false for a program that could not be started,
    // so a missing reader fails the test through the same check as a hanging one.
    const bool ended = process.waitForFinished(60000);
    ProgramRun result;
    result.output = process.readAllStandardOutput();
    result.ok = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // The standard error is read and printed only when the expectation fails.
    EXPECT_TRUE(result.ok) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return result;
}

// Parses the program's output, which must be a JSON array. Anything else gives an empty array,
// which the size checks of the tests then catch.
QJsonArray jsonOf(const ProgramRun& result) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.output.toStdString();
    return document.array();
}

// A JSON value as a text to compare, "(none)" for null.
QString shown(const QJsonValue& value) {
    return value.isNull() ? QStringLiteral("(none)") : value.toVariant().toString();
}

// Gives an invalid date the same "(none)" that shown() gives a JSON null, so a day that is missing
// on both sides compares equal.
QString isoDay(QDate date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("(none)");
}

// Converts to UTC before formatting, since the closing Z claims UTC. The form matches the reader
// script's strftime to the second, such as 2026-09-14T16:00:00Z.
QString isoMoment(const QDateTime& moment) {
    return moment.isValid() ? moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))
                            : QStringLiteral("(none)");
}

class HomeworkConsumers : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(folderPath);
        writeFileBytes(configPath, "path = \"" + QFile::encodeName(temporary.path()) + "/lists/*\"\n" +
                                       "cache_path = \"" + QFile::encodeName(temporary.path()) +
                                       "/todoman.sqlite3\"\ndate_format = \"%Y-%m-%d\"\n");
        folder.load();
        for (const HomeworkItem& item : wanted)
            stored.push_back(folder.add(item));
    }

    // todoman's list of every item, each as its JSON object, by summary.
    std::map<QString, QJsonObject> todomanList() {
        const ProgramRun listed =
            run(QStringLiteral("todoman"),
                {QStringLiteral("--porcelain"), QStringLiteral("--config"), configPath,
                 QStringLiteral("list"), QStringLiteral("--status"), QStringLiteral("ANY")},
                temporary.path());
        // Two items with the same summary would fall together here, which the size check in the
        // test would show.
        std::map<QString, QJsonObject> bySummary;
        for (const QJsonValue& value : jsonOf(listed))
            bySummary[value[QStringLiteral("summary")].toString()] = value.toObject();
        return bySummary;
    }

    // Three items picked for what iCalendar text makes hard. The first has commas, semicolons,
    // quotes and backslashes, and is longer than the 75 octets of a line, with multibyte letters
    // where a fold may fall. The second has a comma in its subject and is done; the third has no
    // subject and no days.
    static std::vector<HomeworkItem> wantedItems() {
        HomeworkItem mathematics =
            homework(QStringLiteral("Matematyka"),
                     QStringLiteral("zadania 1–5 ze str. 40; \"trudne\", z gwiazdką \\ "
                                    "i dowodem: zażółć gęślą jaźń, zażółć gęślą jaźń"),
                     day("2026-09-14"), day("2026-09-16"));
        // A line break inside the text and a backslash as its last character both have to survive
        // escaping.
        mathematics.description = QStringLiteral("Pierwsza linia,\ndruga; i trzecia\\");
        HomeworkItem polish = homework(QStringLiteral("Język polski, rozszerzony"), QStringLiteral("Lalka"),
                                       day("2026-09-14"), day("2026-09-15"));
        polish.done = true;
        HomeworkItem noDue = homework(QString(), QStringLiteral("kupić zeszyt"));
        return {mathematics, polish, noDue};
    }

    // The order of these members matters: the paths are built from temporary, folder from
    // folderPath, and members are initialised in the order they are declared.
    QTemporaryDir temporary;
    QString folderPath = temporary.path() + QStringLiteral("/lists/zadania");
    QString configPath = temporary.path() + QStringLiteral("/todoman.py");
    QDateTime clock = utc("2026-09-14T16:00:00");
    // The function reads clock at each call, so a test moves the folder's time just by assigning
    // clock.
    HomeworkFolder folder{folderPath, [this] { return clock; }};
    std::vector<HomeworkItem> wanted = wantedItems();
    std::vector<HomeworkItem> stored;
};

} // namespace

TEST_F(HomeworkConsumers, PythonIcalendarReadsEveryField) {
    const QJsonArray files =
        jsonOf(run(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"), QString::fromUtf8(IcalendarReader), folderPath}, temporary.path()));
    ASSERT_EQ(files.size(), qsizetype(stored.size()));
    for (const HomeworkItem& item : stored) {
        SCOPED_TRACE(item.text.toStdString());
        // Stays empty if no file carries the item's UID, and the first comparison below then
        // fails.
        QJsonObject file;
        for (const QJsonValue& value : files)
            if (value[QStringLiteral("uid")].toString() == item.uid)
                file = value.toObject();
        EXPECT_EQ(file[QStringLiteral("file")].toString(), item.uid + QStringLiteral(".ics"));
        EXPECT_EQ(file[QStringLiteral("todos")].toInt(), 1);
        EXPECT_EQ(file[QStringLiteral("version")].toString(), QStringLiteral("2.0"));
        EXPECT_EQ(file[QStringLiteral("prodid")].toString(),
                  QStringLiteral("-//Vardel//Dzienniczek ucznia//PL"));
        EXPECT_EQ(file[QStringLiteral("summary")].toString(), item.summary());
        EXPECT_EQ(file[QStringLiteral("description")].toString(), item.description);
        EXPECT_EQ(shown(file[QStringLiteral("dtstart")]), isoDay(item.given));
        EXPECT_EQ(shown(file[QStringLiteral("due")]), isoDay(item.due));
        EXPECT_EQ(file[QStringLiteral("status")].toString(),
                  item.done ? QStringLiteral("COMPLETED") : QStringLiteral("NEEDS-ACTION"));
        // wantedItems() sets only done, so the moment of completion expected here is the time of
        // the add.
        EXPECT_EQ(shown(file[QStringLiteral("completed")]), isoMoment(item.done ? clock : QDateTime()));
        // The script gives -1 for a missing SEQUENCE, so 0 shows that the property was really
        // written.
        EXPECT_EQ(file[QStringLiteral("sequence")].toInt(), 0);
        EXPECT_EQ(file[QStringLiteral("dtstamp")].toString(), isoMoment(clock));
        EXPECT_EQ(file[QStringLiteral("created")].toString(), isoMoment(clock));
        EXPECT_EQ(file[QStringLiteral("last-modified")].toString(), isoMoment(clock));
        // The subject with a comma is two categories to everyone but Vardel, which reads it whole.
        QStringList categories;
        for (const QJsonValue& category : file[QStringLiteral("categories")].toArray())
            categories << category.toString();
        // Joined with a bare comma, the parts must give the subject again, with the space after
        // its comma. For the item without a subject both sides are empty.
        EXPECT_EQ(categories.join(QLatin1Char(',')), item.subject);
    }
}

// todoman lists what Vardel wrote, ticks an item as a phone would, and Vardel merges the pupil's
// edit of the text with it: todoman then lists the item done, with the new text.
TEST_F(HomeworkConsumers, TodomanListsTicksAndReadsVardelsEditBack) {
    std::map<QString, QJsonObject> listed = todomanList();
    ASSERT_EQ(listed.size(), stored.size());
    for (const HomeworkItem& item : stored) {
        SCOPED_TRACE(item.text.toStdString());
        // Checked before the lookup, because operator[] on the map would quietly insert an empty
        // object for a summary that is not there.
        ASSERT_EQ(listed.count(item.summary()), 1u);
        const QJsonObject todo = listed[item.summary()];
        EXPECT_EQ(todo[QStringLiteral("list")].toString(), QStringLiteral("zadania"));
        EXPECT_EQ(todo[QStringLiteral("completed")].toBool(), item.done);
        EXPECT_EQ(todo[QStringLiteral("description")].toString(), item.description);
        // A due day is local midnight to todoman.
        EXPECT_EQ(shown(todo[QStringLiteral("due")]),
                  item.due.isValid() ? QString::number(QDateTime(item.due, QTime(0, 0)).toSecsSinceEpoch())
                                     : QStringLiteral("(none)"));
    }

    // A copy from before the tick, so its done is still false when it is saved below; the merge
    // has to take the tick from the file.
    HomeworkItem mathematics = stored.front();
    const int id = listed[mathematics.summary()][QStringLiteral("id")].toInt();
    run(QStringLiteral("todoman"),
        {QStringLiteral("--config"), configPath, QStringLiteral("done"), QString::number(id)},
        temporary.path());

    clock = utc("2026-09-14T18:00:00");
    mathematics.text = QStringLiteral("zadania 1–6 ze str. 40");
    const HomeworkFolder::Saved saved = folder.save(mathematics);
    EXPECT_EQ(saved.kind, HomeworkFolder::SaveKind::Merged);
    EXPECT_TRUE(saved.item.done) << "ticked by todoman";
    EXPECT_EQ(saved.item.text, mathematics.text);
    EXPECT_EQ(saved.item.subject, QStringLiteral("Matematyka"))
        << "todoman drops CATEGORIES, keeps the SUMMARY";
    EXPECT_EQ(saved.conflicts, 0);

    listed = todomanList();
    // The summary contains the text, so the item is now found under its new summary.
    ASSERT_EQ(listed.count(saved.item.summary()), 1u);
    EXPECT_TRUE(listed[saved.item.summary()][QStringLiteral("completed")].toBool());
}
