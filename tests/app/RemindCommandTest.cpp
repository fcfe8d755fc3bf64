#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/RemindCommand.h"
#include "homework/HomeworkFolder.h"
#include "platform/DBusNotifier.h"
#include "platform/DataFiles.h"
#include "school/calendar/SchoolSettings.h"
#include "support/TestFiles.h"

namespace {

// The desktop's notification service as the reminder sees it: every notification recorded, and
// answering or not as the test says.
struct RecordingNotifier : DesktopNotifier {
    bool answers = true;
    struct Notification {
        QString summary;
        QStringList lines;
    };
    QList<Notification> sent;
    bool notify(const QString& summary, const QStringList& bodyLines) override {
        sent.append({summary, bodyLines});
        return answers;
    }
};

// Both steps of `Vardel --remind`, the note of the second after the first's message.
struct Reminded {
    int status;
    QString printed;
    QString message;
};
Reminded remind(const ProgramPlace& place, const QDateTime& now, DesktopNotifier& notifier) {
    const RemindResult found = findReminders(place, now);
    const QString note = sendReminders(found, notifier);
    return {found.status, found.printed(), found.message.isEmpty() ? note : found.message};
}
// A run at login in the morning of `today`.
Reminded remind(const ProgramPlace& place, QDate today, DesktopNotifier& notifier) {
    return remind(place, QDateTime(today, QTime(8, 0)), notifier);
}

// Some days of the diary: the date key, the test and the first quiz.
QByteArray diaryOf(std::initializer_list<std::array<const char*, 3>> days) {
    QByteArray file;
    for (const auto& day : days) {
        TDiaryEntry entry;
        entry.setText(DiaryField::EntryDate, QString::fromLatin1(day[0]));
        entry.setText(DiaryField::TestSubject, QString::fromUtf8(day[1]));
        entry.setText(DiaryField::QuizSubject1, QString::fromUtf8(day[2]));
        file.append(reinterpret_cast<const char*>(entry.bytes.data()), TDiaryEntry::Size);
    }
    return file;
}

class RemindCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    ProgramPlace place{folder, QString(), RegionalSettings::polishDefaults()};
    RecordingNotifier notifier;
    const QDate friday{2004, 3, 5};

    void lay(const QByteArray& diary) { writeFileBytes(folder + QStringLiteral("dane.ekd"), diary); }
    QStringList folderFiles() const {
        QStringList files;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                QDir::Hidden | QDir::System))
            files << file.fileName() + QLatin1Char(' ') + QString::number(file.size()) + QLatin1Char(' ') +
                         file.lastModified().toString(Qt::ISODateWithMs);
        return files;
    }
};

} // namespace

TEST_F(RemindCommandTest, OneNotificationAndTheSameLinesOnTheTerminal) {
    lay(diaryOf({{"2004-03-08", "Historia", ""},
                 {"2004-03-05", "Matematyka", "Fizyka"},
                 {"2004-03-09", "Chemia", ""},
                 {"2004-03-04", "Polski", ""}}));
    const QStringList before = folderFiles();
    const Reminded result = remind(place, friday, notifier);
    const QStringList lines = {QStringLiteral("Dziś: sprawdzian – Matematyka"),
                               QStringLiteral("Dziś: kartkówka – Fizyka"),
                               QStringLiteral("Poniedziałek: sprawdzian – Historia")};
    EXPECT_EQ(result.status, ExitDone);
    EXPECT_EQ(result.message, QString());
    EXPECT_EQ(result.printed, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    ASSERT_EQ(notifier.sent.size(), 1);
    EXPECT_EQ(notifier.sent[0].summary, QStringLiteral("Sprawdziany i kartkówki"));
    EXPECT_EQ(notifier.sent[0].lines, lines);
    EXPECT_EQ(folderFiles(), before);
}

TEST_F(RemindCommandTest, WithoutAServiceTheTerminalHearsItAndANoteSaysWhy) {
    lay(diaryOf({{"2004-03-06", "", "Biologia"}}));
    notifier.answers = false;
    const Reminded result = remind(place, friday, notifier);
    EXPECT_EQ(result.status, ExitDone);
    EXPECT_EQ(result.printed, QStringLiteral("Jutro: kartkówka – Biologia\n"));
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Vardel: ")));
    EXPECT_TRUE(result.message.contains(QStringLiteral("powiadomień")));
    EXPECT_FALSE(result.message.contains(QLatin1Char('\n')));
}

TEST_F(RemindCommandTest, NothingComingMeansNoNotificationAndNoWord) {
    for (const QByteArray& diary : {QByteArray(), diaryOf({{"2004-03-09", "Chemia", ""},
                                                           {"2004-03-04", "Polski", ""},
                                                           {"2004-03-05", "   ", "  "}})}) {
        lay(diary);
        const Reminded result = remind(place, friday, notifier);
        EXPECT_EQ(result.status, ExitDone);
        EXPECT_EQ(result.printed, QString());
        EXPECT_EQ(result.message, QString());
        EXPECT_TRUE(notifier.sent.isEmpty());
    }
}

TEST_F(RemindCommandTest, AnUnreadableDiaryOrFolderFailsWithOnePolishLine) {
    Reminded result = remind(place, friday, notifier); // no dane.ekd
    EXPECT_EQ(result.status, ExitFailed);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Vardel: nie udało się odczytać dziennika ") +
                                          folder + QStringLiteral("dane.ekd: ")))
        << result.message.toStdString();
    QDir().mkdir(folder + QStringLiteral("dane.ekd"));
    EXPECT_EQ(remind(place, friday, notifier).status, ExitFailed);

    place.folderProblem = QStringLiteral("Nazwa folderu programu zawiera znaki…\r\nZmień nazwę.");
    result = remind(place, friday, notifier);
    EXPECT_EQ(result.status, ExitFailed);
    EXPECT_EQ(result.message, QStringLiteral("Vardel: Nazwa folderu programu zawiera znaki… Zmień nazwę."));
    EXPECT_EQ(result.printed, QString());
    EXPECT_TRUE(notifier.sent.isEmpty());
}

// The school settings beside the program decide the next school day: on Tuesday 10 November 2026 the
// reminder reaches Thursday across Independence Day, and with mazowieckie chosen it covers the winter
// holidays 1–14 February 2027 up to Monday the 15th. Settings it cannot use count as none.
TEST_F(RemindCommandTest, TheNextSchoolDayComesFromTheSchoolSettingsBesideTheProgram) {
    lay(diaryOf({{"2026-11-12", "Matematyka", ""},
                 {"2026-11-13", "Chemia", ""},
                 {"2027-01-29", "Historia", ""},
                 {"2027-02-15", "Fizyka", ""}}));
    const QString settingsPath = SchoolSettings::path(folder);
    EXPECT_EQ(remind(place, QDate(2026, 11, 10), notifier).printed,
              QStringLiteral("Czwartek: sprawdzian – Matematyka\n"));
    EXPECT_EQ(remind(place, QDate(2027, 1, 29), notifier).printed,
              QStringLiteral("Dziś: sprawdzian – Historia\n"));

    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Ustawienia")));
    SchoolSettings mazowieckie;
    mazowieckie.voivodeship = Voivodeship::Mazowieckie;
    mazowieckie.write(settingsPath);
    const QStringList before = folderFiles();
    EXPECT_EQ(remind(place, QDate(2027, 1, 29), notifier).printed,
              QStringLiteral("Dziś: sprawdzian – Historia\nPoniedziałek: sprawdzian – Fizyka\n"));
    EXPECT_EQ(folderFiles(), before);

    writeFileBytes(settingsPath, QByteArray("[Szkola]\r\nWojewodztwo=Mazowsze\r\n"));
    EXPECT_EQ(remind(place, QDate(2027, 1, 29), notifier).printed,
              QStringLiteral("Dziś: sprawdzian – Historia\n"));
}

// The evening timer's run, and a login in the evening: from the hour stored beside the program (18
// without it) the reminder starts with tomorrow, today's tests being over.
TEST_F(RemindCommandTest, FromTheEveningsHourBesideTheProgramTheReminderStartsWithTomorrow) {
    // Thursday 4 March 2004: a test today, tomorrow and on Monday, a quiz on Tuesday.
    lay(diaryOf({{"2004-03-04", "Polski", ""},
                 {"2004-03-05", "Matematyka", ""},
                 {"2004-03-08", "Historia", ""},
                 {"2004-03-09", "", "Chemia"}}));
    const QString morning = QStringLiteral("Dziś: sprawdzian – Polski\nJutro: sprawdzian – Matematyka\n");
    const QString evening =
        QStringLiteral("Jutro: sprawdzian – Matematyka\nPoniedziałek: sprawdzian – Historia\n");
    const struct {
        const char* stored; // the settings file's [Przypomnienie] Godzina; nullptr: no settings file
        QTime at;
        const QString& printed;
    } cases[] = {
        {nullptr, {17, 59, 59}, morning}, {nullptr, {18, 0}, evening}, {"20", {19, 30}, morning},
        {"20", {20, 0}, evening},         {"12", {12, 0}, evening},    {"12", {7, 0}, morning},
        {"7", {19, 0}, evening}, // no hour the window offers: 18
    };
    const QString settings = DataFiles::settingsPath(folder);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Ustawienia")));
    for (const auto& c : cases) {
        SCOPED_TRACE((c.stored == nullptr ? std::string("no file") : c.stored) + " at " +
                     c.at.toString().toStdString());
        QFile::remove(settings);
        if (c.stored != nullptr)
            writeFileBytes(settings, QByteArray("[Przypomnienie]\r\nGodzina=") + c.stored + "\r\n");
        const QStringList before = folderFiles();
        const Reminded result = remind(place, QDateTime(QDate(2004, 3, 4), c.at), notifier);
        EXPECT_EQ(result.status, ExitDone);
        EXPECT_EQ(result.printed, c.printed);
        EXPECT_EQ(folderFiles(), before); // the reminder only reads
    }
}

// A piece of homework due on `due`, stored in zadania/ beside the program by the folder's own writer.
void addHomework(const QString& folder, const char* subject, const char* text, QDate due, bool done = false) {
    HomeworkItem item;
    item.subject = QString::fromUtf8(subject);
    item.text = QString::fromUtf8(text);
    item.due = due;
    item.done = done;
    HomeworkFolder(DataFiles::homeworkFolder(folder)).add(item);
}

// Homework joins the reminder: each day's items after its tests, the overdue ones last, and the
// notification says it holds homework. Thursday 4 March 2004.
TEST_F(RemindCommandTest, HomeworkDueOnTheDaysFollowsTheirTestsAndOverdueComesLast) {
    lay(diaryOf(
        {{"2004-03-04", "Polski", ""}, {"2004-03-05", "", "Fizyka"}, {"2004-03-08", "Historia", ""}}));
    addHomework(folder, "Polski", "wypracowanie", QDate(2004, 3, 5));
    addHomework(folder, "Matematyka", "zbiór, s. 40", QDate(2004, 3, 4));
    addHomework(folder, "Fizyka", "zadanie 3", QDate(2004, 3, 2));
    addHomework(folder, "Chemia", "tabela", QDate(2004, 3, 5), true);
    addHomework(folder, "Muzyka", "piosenka", QDate(2004, 3, 9));
    const QStringList before = folderFiles();
    const struct {
        QTime at;
        const char* printed;
    } cases[] = {
        {{8, 0},
         "Dziś: sprawdzian – Polski\n"
         "Dziś: zadanie – Matematyka: zbiór, s. 40\n"
         "Jutro: kartkówka – Fizyka\n"
         "Jutro: zadanie – Polski: wypracowanie\n"
         "Zaległe: zadanie – Fizyka: zadanie 3 (termin 02.03)\n"},
        // In the evening Friday up to Monday; today's homework is overdue.
        {{19, 0},
         "Jutro: kartkówka – Fizyka\n"
         "Jutro: zadanie – Polski: wypracowanie\n"
         "Poniedziałek: sprawdzian – Historia\n"
         "Zaległe: zadanie – Fizyka: zadanie 3 (termin 02.03)\n"
         "Zaległe: zadanie – Matematyka: zbiór, s. 40 (termin 04.03)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.toString().toStdString());
        notifier.sent.clear();
        const Reminded result = remind(place, QDateTime(QDate(2004, 3, 4), c.at), notifier);
        EXPECT_EQ(result.status, ExitDone);
        EXPECT_EQ(result.printed, QString::fromUtf8(c.printed));
        ASSERT_EQ(notifier.sent.size(), 1);
        EXPECT_EQ(notifier.sent[0].summary, QStringLiteral("Sprawdziany, kartkówki i zadania domowe"));
        EXPECT_EQ(notifier.sent[0].lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), result.printed);
    }
    EXPECT_EQ(folderFiles(), before); // the reminder only reads, zadania/ too
}

// A homework folder that is missing, not a folder, or holds files that are no items, never keeps the
// tests from the pupil: the items that can be read are told, the rest is left out.
TEST_F(RemindCommandTest, AMissingOrBrokenHomeworkFolderNeverFailsTheReminder) {
    lay(diaryOf({{"2004-03-04", "Polski", ""}}));
    const QString homework = DataFiles::homeworkFolder(folder);
    const QString tests = QStringLiteral("Dziś: sprawdzian – Polski\n");
    const struct {
        const char* what;
        std::function<void()> lay;
        QString printed;
    } cases[] = {
        {"no folder", [] {}, tests},
        {"a file in its place", [&] { writeFileBytes(homework, "zadania"); }, tests},
        {"an empty folder", [&] { QDir().mkdir(homework); }, tests},
        {"damaged files beside an item",
         [&] {
             addHomework(folder, "Polski", "wiersz", QDate(2004, 3, 4));
             writeFileBytes(homework + QStringLiteral("/zepsuty.ics"),
                            "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMM");
             writeFileBytes(homework + QStringLiteral("/pusty.ics"), "");
             writeFileBytes(homework + QStringLiteral("/.tmp-abc.ics"), "BEGIN:VCALENDAR");
             QDir().mkdir(homework + QStringLiteral("/folder.ics"));
         },
         tests + QStringLiteral("Dziś: zadanie – Polski: wiersz\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(homework);
        QDir(homework).removeRecursively();
        c.lay();
        const Reminded result = remind(place, QDateTime(QDate(2004, 3, 4), QTime(8, 0)), notifier);
        EXPECT_EQ(result.status, ExitDone);
        EXPECT_EQ(result.message, QString());
        EXPECT_EQ(result.printed, c.printed);
    }
}

// The real notifier without a session bus: it says so at once instead of starting a bus of its own.
TEST(DBusNotifier, WithoutASessionBusNoServiceAnswers) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir emptyRuntime;
    qputenv("XDG_RUNTIME_DIR", emptyRuntime.path().toUtf8());
    const struct {
        const char* what;
        const char* address;
    } cases[] = {{"no bus named", nullptr}, {"a bus that is not there", "unix:path=/nonexistent/vardel-bus"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.address == nullptr)
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", c.address);
        DBusNotifier notifier;
        EXPECT_FALSE(notifier.notify(QStringLiteral("Sprawdziany i kartkówki"), {QStringLiteral("Dziś: x")}));
    }
    for (const auto& [name, value] :
         {std::pair{"DBUS_SESSION_BUS_ADDRESS", address}, {"XDG_RUNTIME_DIR", runtime}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}
