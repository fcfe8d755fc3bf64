#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "homework/HomeworkFolder.h"
#include "support/TestDiary.h"
#include "support/TestFiles.h"

namespace {

class ExportCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/program/");
    QString outside = dir.path() + QStringLiteral("/out/");
    ProgramPlace place{folder, QString(), RegionalSettings::polishDefaults()};
    QByteArray diary = diaryRecord(QStringLiteral("2004-03-08"), QStringLiteral("Chemia")) +
                       diaryRecord(QStringLiteral("2004-03-09"));

    void SetUp() override {
        QDir().mkpath(folder);
        QDir().mkpath(outside);
        writeFileBytes(folder + QStringLiteral("dane.ekd"), diary);
        // A write-protection test acts as the user "nobody" when it runs as root: the folders are
        // open to anyone, and so is the diary.
        for (const QString& path : {dir.path(), folder, outside})
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther);
        makeWritableForAnyone(folder + QStringLiteral("dane.ekd"));
    }
    // Every file of the program's folder with its bytes.
    QList<std::pair<QString, QByteArray>> programFolderFiles() const {
        QList<std::pair<QString, QByteArray>> files;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            files.append({file.fileName(), readFileBytes(file.filePath())});
        return files;
    }
};

} // namespace

TEST_F(ExportCommandTest, EveryExportIsWrittenWhereAskedAndNothingInTheProgramFolderChanges) {
    const auto before = programFolderFiles();
    const CommandResult calendar =
        runExport(place, DiaryExport::Kind::TestsCalendar, outside + QStringLiteral("k.ics"));
    const CommandResult sheet =
        runExport(place, DiaryExport::Kind::MarksSheet, outside + QStringLiteral("o.csv"));
    const CommandResult workbook =
        runExport(place, DiaryExport::Kind::MarksWorkbook, outside + QStringLiteral("o.xlsx"));
    EXPECT_EQ(calendar.status, ExitDone);
    EXPECT_EQ(calendar.message, QString());
    EXPECT_EQ(sheet.status, ExitDone);
    EXPECT_EQ(workbook.status, ExitDone);
    EXPECT_EQ(workbook.message, QString());
    EXPECT_TRUE(readFileBytes(outside + QStringLiteral("k.ics")).contains("SUMMARY:Sprawdzian: Chemia\r\n"));
    EXPECT_TRUE(readFileBytes(outside + QStringLiteral("o.csv"))
                    .startsWith("\xEF\xBB\xBF"
                                "Data;"));
    EXPECT_TRUE(readFileBytes(outside + QStringLiteral("o.xlsx")).startsWith("PK\x03\x04"));
    EXPECT_EQ(programFolderFiles(), before);
}

// The marks are counted by the pupil's settings beside the program, as the averages window counts
// them: without any, the real school year ends on Friday 25 June 2004 and a test weighs 3; with a
// year to 15 July and tests weighing 5, the mark of 28 June counts and the test weighs 5.
TEST_F(ExportCommandTest, TheMarksAreCountedByThePupilsSettingsBesideTheProgram) {
    writeFileBytes(folder + QStringLiteral("dane.ekd"),
                   diaryOf({{"2004-03-08", {{"Chemia", "4"}}, "Chemia"}, {"2004-06-28", {{"Chemia", "2"}}}}));
    const QString target = outside + QStringLiteral("o.csv");
    const QByteArray test = "2004-03-08;Poniedziałek;Chemia;4;4;sprawdzian;%1;2;2003/2004\r\n";
    const QByteArray summer = "2004-06-28;Poniedziałek;Chemia;2;2;ocena;1;2;2003/2004\r\n";
    ASSERT_EQ(runExport(place, DiaryExport::Kind::MarksSheet, target).status, ExitDone);
    EXPECT_TRUE(readFileBytes(target).contains(QByteArray(test).replace("%1", "3")));
    EXPECT_FALSE(readFileBytes(target).contains(summer));

    QDir().mkpath(folder + QStringLiteral("Ustawienia"));
    writeFileBytes(folder + QStringLiteral("Ustawienia/Ustawienia.ini"),
                   "[Rok szkolny]\r\nPoczatek=01-09\r\nKoniec=15-07\r\n");
    writeFileBytes(folder + QStringLiteral("Ustawienia/Oceny.ini"), "[Wagi]\r\nSprawdzian=5\r\n");
    ASSERT_EQ(runExport(place, DiaryExport::Kind::MarksSheet, target).status, ExitDone);
    const QByteArray sheet = readFileBytes(target);
    EXPECT_TRUE(sheet.contains(QByteArray(test).replace("%1", "5"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(summer));
    EXPECT_TRUE(sheet.endsWith("2003/2004;Chemia;;3,67;3,67;;3;3\r\n")) << sheet.toStdString(); // 22 / 6
}

TEST_F(ExportCommandTest, AWriteProtectedDiaryIsExportedAsAnyOther) {
    WriteProtection readOnly(folder + QStringLiteral("dane.ekd"));
    const QString target = outside + QStringLiteral("k.ics");
    EXPECT_EQ(runExport(place, DiaryExport::Kind::TestsCalendar, target).status, ExitDone);
    EXPECT_TRUE(readFileBytes(target).contains("Chemia"));
}

TEST_F(ExportCommandTest, AFailureSaysWhyInOneLineAndLeavesTheOldFileWhole) {
    const QString target = outside + QStringLiteral("k.ics");
    writeFileBytes(target, "the calendar of last week");
    makeWritableForAnyone(target);
    {
        WriteProtection noNewFiles(target, WriteProtection::Folder);
        const CommandResult result = runExport(place, DiaryExport::Kind::TestsCalendar, target);
        EXPECT_EQ(result.status, ExitFailed);
        EXPECT_TRUE(result.message.startsWith(QStringLiteral("Vardel: nie udało się zapisać pliku ") +
                                              target + QStringLiteral(": ")))
            << result.message.toStdString();
        EXPECT_FALSE(result.message.contains(QLatin1Char('\n')));
    }
    EXPECT_EQ(readFileBytes(target), "the calendar of last week");

    QFile::remove(folder + QStringLiteral("dane.ekd"));
    const CommandResult unread = runExport(place, DiaryExport::Kind::MarksSheet, target);
    EXPECT_EQ(unread.status, ExitFailed);
    EXPECT_TRUE(
        unread.message.startsWith(QStringLiteral("Vardel: nie udało się odczytać dziennika ") + folder))
        << unread.message.toStdString();
    EXPECT_EQ(readFileBytes(target), "the calendar of last week");

    place.folderProblem = QStringLiteral("Nazwa folderu programu zawiera znaki…\r\nZmień nazwę.");
    const CommandResult refused = runExport(place, DiaryExport::Kind::MarksSheet, target);
    EXPECT_EQ(refused.status, ExitFailed);
    EXPECT_EQ(refused.message, QStringLiteral("Vardel: Nazwa folderu programu zawiera znaki… Zmień nazwę."));
}

// Whatever the name leads to (the file itself, "./", a link, a hard link, a folder of the program's own),
// an export never replaces a file of the program, and says which one it is in one line.
TEST_F(ExportCommandTest, TheProgramsOwnFilesAreRefusedHoweverTheyAreNamed) {
    QDir().mkpath(folder + QStringLiteral("kopie"));
    QDir().mkpath(folder + QStringLiteral("Ustawienia"));
    for (const char* name : {"plan.ekd", "Notatki.ekd", "Ustawienia/Ustawienia.ini", "vardel.lock", "Vardel",
                             "vardel-windows", "vardel-commands", "Kopia.exe", "kopie/2004.ekd"})
        writeFileBytes(folder + QLatin1String(name), QByteArray("own ") + name);
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("dane.ekd"), outside + QStringLiteral("link.csv")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("link.csv"), outside + QStringLiteral("link2.ics")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("kopie"), outside + QStringLiteral("copies")));
    ASSERT_EQ(::link(QFile::encodeName(folder + QStringLiteral("plan.ekd")).constData(),
                     QFile::encodeName(outside + QStringLiteral("hard.csv")).constData()),
              0);
    const auto before = [this] {
        QStringList files;
        for (const QString& sub : {QString(), QStringLiteral("kopie/"), QStringLiteral("Ustawienia/")})
            for (const QFileInfo& file : QDir(folder + sub).entryInfoList(QDir::Files | QDir::Hidden))
                files << sub + file.fileName() + QLatin1Char('=') +
                             QString::fromLatin1(readFileBytes(file.filePath()));
        return files;
    };
    const QStringList untouched = before();

    const struct {
        QString target;
        const char* ownFile;
    } cases[] = {
        {folder + QStringLiteral("dane.ekd"), "dane.ekd"},
        {folder + QStringLiteral("./Ustawienia/../dane.ekd"), "dane.ekd"},
        {folder + QStringLiteral("plan.ekd"), "plan.ekd"},
        {folder + QStringLiteral("Notatki.ekd"), "Notatki.ekd"},
        {folder + QStringLiteral("Ustawienia/Ustawienia.ini"), "Ustawienia/Ustawienia.ini"},
        {folder + QStringLiteral("Ustawienia/nowy.csv"), "Ustawienia/nowy.csv"},
        {folder + QStringLiteral("vardel.lock"), "vardel.lock"},
        {folder + QStringLiteral("Vardel"), "Vardel"},
        {folder + QStringLiteral("vardel-windows"), "vardel-windows"},
        {folder + QStringLiteral("vardel-commands"), "vardel-commands"},
        {folder + QStringLiteral("Kopia.exe"), "Kopia.exe"},
        {folder + QStringLiteral("kopie/2004.ekd"), "kopie/2004.ekd"},
        {folder + QStringLiteral("kopie/nowa.csv"), "kopie/nowa.csv"},
        {outside + QStringLiteral("link.csv"), "dane.ekd"},
        {outside + QStringLiteral("link2.ics"), "dane.ekd"},
        {outside + QStringLiteral("hard.csv"), "plan.ekd"},
        {outside + QStringLiteral("copies/x.ics"), "kopie/x.ics"},
    };
    for (const auto& c : cases)
        for (DiaryExport::Kind kind : {DiaryExport::Kind::MarksSheet, DiaryExport::Kind::MarksWorkbook}) {
            SCOPED_TRACE(c.target.toStdString());
            const CommandResult result = runExport(place, kind, c.target);
            EXPECT_EQ(result.status, ExitFailed);
            EXPECT_EQ(
                result.message,
                QStringLiteral("Vardel: nie udało się zapisać pliku %1: to plik Vardela (%2), eksport nigdy "
                               "go nie zastępuje")
                    .arg(c.target, QLatin1String(c.ownFile)));
        }
    EXPECT_EQ(before(), untouched);
    EXPECT_EQ(readFileBytes(folder + QStringLiteral("dane.ekd")), diary);

    // A file of another name in the program's folder is the pupil's to write.
    EXPECT_EQ(runExport(place, DiaryExport::Kind::MarksSheet, folder + QStringLiteral("oceny.csv")).status,
              ExitDone);
}

// Each export option of the command line writes its own kind of file.
TEST_F(ExportCommandTest, EachExportOptionWritesItsOwnKindOfFile) {
    const struct {
        const char* option;
        const char* name;
        QByteArray start;
    } cases[] = {
        {"--export-ics", "k.ics", "BEGIN:VCALENDAR\r\n"},
        {"--export-csv", "o.csv",
         "\xEF\xBB\xBF"
         "Data;"},
        {"--export-xlsx", "o.xlsx", "PK\x03\x04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const QString target = outside + QLatin1String(c.name);
        const CommandLine command =
            readCommandLine({QStringLiteral("Vardel"), QLatin1String(c.option), target});
        ASSERT_EQ(command.file, target);
        EXPECT_EQ(runExport(place, command).status, ExitDone);
        EXPECT_TRUE(readFileBytes(target).startsWith(c.start))
            << readFileBytes(target).left(20).toStdString();
    }
}

namespace {

// The components of a calendar, each as its kind and UID ("VTODO telefon-1"), in their order.
QStringList componentsOf(const QByteArray& ics) {
    QStringList components;
    int depth = 0;
    for (const QByteArray& line : ics.split('\n')) {
        const QByteArray content = line.trimmed();
        if (content.startsWith("BEGIN:") && ++depth == 2)
            components << QString::fromLatin1(content.mid(6));
        else if (content.startsWith("END:"))
            --depth;
        else if (depth == 2 && content.startsWith("UID:"))
            components.last() += QLatin1Char(' ') + QString::fromUtf8(content.mid(4));
        else if (depth == 2 && content.startsWith("TZID:"))
            components.last() += QLatin1Char(' ') + QString::fromUtf8(content.mid(5));
    }
    return components;
}

// A phone's task due at a time in a zone of its own, with an alarm and a property Vardel does not know.
QByteArray phoneTask(const char* uid, const char* due, const char* status = "NEEDS-ACTION") {
    return QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Telefon//PL\nBEGIN:VTIMEZONE\n"
                      "TZID:Europe/Warsaw\nBEGIN:STANDARD\nDTSTART:19701025T030000\nTZOFFSETFROM:+0200\n"
                      "TZOFFSETTO:+0100\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\nEND:STANDARD\n"
                      "BEGIN:DAYLIGHT\nDTSTART:19700329T020000\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\n"
                      "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\nEND:DAYLIGHT\nEND:VTIMEZONE\n"
                      "BEGIN:VTODO\nUID:%uid\nDTSTAMP:20040301T100000Z\nSUMMARY:Fizyka: doświadczenie\n"
                      "DUE;TZID=Europe/Warsaw:%due\nSTATUS:%status\nX-TELEFON-KOLOR:zielony\n"
                      "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Fizyka\nTRIGGER:-PT1H\nEND:VALARM\n"
                      "END:VTODO\nEND:VCALENDAR\n")
        .replace("%uid", uid)
        .replace("%due", due)
        .replace("%status", status)
        .replace("\n", "\r\n");
}

} // namespace

// --with-homework puts the homework not done yet after the tests, by due day: each task as its file
// holds it (a phone's zone, alarm and own property kept), a time zone two tasks share once, before
// them. Done tasks, events and other files of zadania/ stay out, and nothing there changes. Without
// the option the calendar holds the tests alone; a folder that cannot be read fails the export.
TEST_F(ExportCommandTest, WithHomeworkTheCalendarHoldsTheOpenHomeworkAfterTheTests) {
    const QString homework = folder + QStringLiteral("zadania");
    QDir().mkpath(homework);
    HomeworkItem maths;
    maths.subject = QStringLiteral("Matematyka");
    maths.text = QStringLiteral("zadania 1-5, str. 40");
    maths.given = QDate(2004, 3, 5);
    maths.due = QDate(2004, 3, 8);
    const QString mathsUid = HomeworkFolder(homework).add(maths).uid;
    HomeworkItem essay;
    essay.subject = QStringLiteral("Polski");
    essay.text = QStringLiteral("wypracowanie");
    const QString essayUid = HomeworkFolder(homework).add(essay).uid; // no due day: last
    writeFileBytes(homework + QStringLiteral("/telefon-2.ics"), phoneTask("telefon-2", "20040310T080000"));
    writeFileBytes(homework + QStringLiteral("/telefon-1.ics"), phoneTask("telefon-1", "20040309T080000"));
    writeFileBytes(homework + QStringLiteral("/zrobione.ics"),
                   phoneTask("zrobione", "20040301T080000", "COMPLETED"));
    writeFileBytes(
        homework + QStringLiteral("/urodziny.ics"),
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefon//PL\r\nBEGIN:VEVENT\r\nUID:urodziny\r\n"
        "DTSTART;VALUE=DATE:20040309\r\nSUMMARY:Urodziny\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const auto homeworkFiles = [&homework] {
        QStringList files;
        for (const QFileInfo& file : QDir(homework).entryInfoList(QDir::Files | QDir::Hidden))
            files << file.fileName() + QLatin1Char('=') + QString::fromUtf8(readFileBytes(file.filePath()));
        return files;
    };
    const QStringList before = homeworkFiles();

    const QString target = outside + QStringLiteral("k.ics");
    const CommandLine command = readCommandLine({QStringLiteral("Vardel"), QStringLiteral("--export-ics"),
                                                 target, QStringLiteral("--with-homework")});
    ASSERT_EQ(runExport(place, command).status, ExitDone);
    const QByteArray ics = readFileBytes(target);
    EXPECT_EQ(componentsOf(ics),
              (QStringList{QStringLiteral("VEVENT 20040308-sprawdzian@vardel"),
                           QStringLiteral("VTIMEZONE Europe/Warsaw"), QStringLiteral("VTODO ") + mathsUid,
                           QStringLiteral("VTODO telefon-1"), QStringLiteral("VTODO telefon-2"),
                           QStringLiteral("VTODO ") + essayUid}));
    EXPECT_TRUE(ics.contains("\r\nSUMMARY:Matematyka: zadania 1-5\\, str. 40\r\n")) << ics.toStdString();
    EXPECT_TRUE(ics.contains("\r\nDUE;TZID=Europe/Warsaw:20040309T080000\r\n"));
    EXPECT_EQ(ics.count("\r\nX-TELEFON-KOLOR:zielony\r\n"), 2);
    EXPECT_EQ(ics.count("\r\nTRIGGER:-PT1H\r\n"), 2);
    EXPECT_FALSE(ics.contains("\n\r")) << "CR LF only";
    EXPECT_EQ(ics.count('\n'), ics.count("\r\n"));
    EXPECT_TRUE(ics.endsWith("END:VTODO\r\nEND:VCALENDAR\r\n"));
    EXPECT_EQ(homeworkFiles(), before);

    ASSERT_EQ(runExport(place, DiaryExport::Kind::TestsCalendar, target).status, ExitDone);
    EXPECT_EQ(componentsOf(readFileBytes(target)),
              QStringList{QStringLiteral("VEVENT 20040308-sprawdzian@vardel")});

    // No zadania/ at all: the tests alone, with the option too.
    QDir(homework).removeRecursively();
    ASSERT_EQ(runExport(place, command).status, ExitDone);
    EXPECT_EQ(componentsOf(readFileBytes(target)),
              QStringList{QStringLiteral("VEVENT 20040308-sprawdzian@vardel")});

    // A file in the folder's place: the export would lack what was asked for, so none is written.
    writeFileBytes(homework, "nie folder");
    writeFileBytes(target, "the calendar of last week");
    const CommandResult failed = runExport(place, command);
    EXPECT_EQ(failed.status, ExitFailed);
    EXPECT_EQ(failed.message, QStringLiteral("Vardel: nie udało się zapisać pliku %1: nie udało się odczytać "
                                             "zadań domowych z folderu zadania: To nie jest folder")
                                  .arg(target));
    EXPECT_EQ(readFileBytes(target), "the calendar of last week");
}
