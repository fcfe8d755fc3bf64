// Saves pictures of the program's secondary windows, filled with sample data, for scripts/screenshot:
// windows that the pupil reaches through several steps are drawn here directly, exactly as the
// program builds them. Also prints the lesson plan and an entry into PDF files through the program's
// page placement.

#include <cstdio>
#include <iterator>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"
#include "diary/Reminders.h"
#include "forms/homework/HomeworkAddBox.h"
#include "forms/homework/HomeworkWindow.h"
#include "forms/school/SchoolCalendarWindow.h"
#include "homework/HomeworkBook.h"
#include "homework/HomeworkFolder.h"
#include "platform/ReminderSetup.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

const char* const SampleWeek[5][8] = {
    {"Język polski", "Matematyka", "Historia", "Biologia", "Wychowanie fizyczne", "Religia", "", ""},
    {"Matematyka", "Fizyka", "Język angielski", "Geografia", "Plastyka", "Godz. wychowawcza", "", ""},
    {"Chemia", "Język polski", "Język polski", "Informatyka", "Muzyka", "Wychowanie fizyczne", "Technika",
     ""},
    {"Język angielski", "Matematyka", "Biologia", "Historia", "Fizyka", "", "", ""},
    {"Geografia", "Język polski", "Matematyka", "Chemia", "Wychowanie fizyczne", "Język niemiecki", "", ""},
};

QByteArray samplePlan() {
    QList<std::pair<int, QString>> subjects;
    for (int day = 0; day < 5; ++day)
        for (int lesson = 1; lesson <= 8; ++lesson)
            subjects.append(
                {TLessonPlan::slotOf(day, lesson), QString::fromUtf8(SampleWeek[day][lesson - 1])});
    return planRecord(subjects);
}

// A full entry with Polish letters and a note longer than the preview's note label shows.
void fillSampleEntry(TForm1& form) {
    form.entryEditor().testField()->setText(QStringLiteral("Język polski – wypracowanie"));
    form.entryEditor().quizFields()[0]->setText(QStringLiteral("Geografia"));
    form.entryEditor().quizFields()[1]->setText(QStringLiteral("Źródła historyczne"));
    const char* const marks[] = {"5 4+", "3", "6", "4-", "", "5 5", "bz", "2+ 3"};
    for (int row = 0; row < 8; ++row) {
        form.entryEditor().subjectFields()[row]->setText(
            QString::fromUtf8(SampleWeek[2][row][0] ? SampleWeek[2][row] : "Religia"));
        form.entryEditor().markFields()[row]->setText(QString::fromUtf8(marks[row]));
    }
    form.entryEditor().noteField()->setWindowsText(QStringLiteral(
        "Przynieść zeszyt do ćwiczeń, cyrkiel i kredki; zapytać panią o kółko przyrodnicze.\r\n"
        "- lektura\r\n- wiersz\r\n- bloki\r\n- farby\r\n- zgoda\r\n- składka\r\n- dyktando\r\n"
        "- strój\r\n- plan\r\n- klucz\r\n- bilet\r\n- kapcie\r\n- ołówek\r\n- gumka"));
}

// A whole school year of entries, 1 September 2003 to 25 June 2004: the plan's lessons every school
// day, marks on about a quarter of them, a test every week and quizzes between.
QByteArray schoolYearDiary() {
    const char* const marks[] = {"5",  "4+", "3", "4",  "5-",  "6", "2",
                                 "3+", "+",  "-", "nb", "4 5", "1", "5 +"};
    quint32 seed = 12345;
    const auto next = [&seed](quint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    QByteArray file;
    int schoolDay = 0;
    for (QDate day(2003, 9, 1); day <= QDate(2004, 6, 25); day = day.addDays(1)) {
        if (day.dayOfWeek() > 5 || (day.month() == 12 && day.day() >= 22) ||
            (day.month() == 1 && day.day() <= 4))
            continue;
        TDiaryEntry entry;
        entry.setText(DiaryField::EntryDate, day.toString(QStringLiteral("yyyy-MM-dd")));
        const char* const* lessons = SampleWeek[day.dayOfWeek() - 1];
        for (int row = 1; row <= 8; ++row) {
            entry.setText(subjectField(row), QString::fromUtf8(lessons[row - 1]));
            if (lessons[row - 1][0] != 0 && next(4) == 0)
                entry.setText(markField(row), QString::fromUtf8(marks[next(std::size(marks))]));
        }
        ++schoolDay;
        if (schoolDay % 5 == 2)
            entry.setText(DiaryField::TestSubject, QString::fromUtf8(lessons[next(4)]));
        if (schoolDay % 3 == 0)
            entry.setText(DiaryField::QuizSubject1, QString::fromUtf8(lessons[next(4)]));
        file.append(entry.bytes.data(), TDiaryEntry::Size);
    }
    return file;
}

bool save(QWidget& window, const QDir& out, const char* name) {
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(out.filePath(QString::fromLatin1(name)));
    window.hide();
    std::printf("%s %s\n", saved ? "saved" : "FAILED", name);
    return saved;
}

// The homework window over a week of homework (one item past its day, one done), the add box over
// Thursday 4 March 2004, and the main window showing that day's homework beside its date.
bool shootHomework(const QDir& out) {
    MainWindowHarness h;
    h.prepareQuietStart();
    writeFileBytes(h.diaryPath(), QByteArray());
    writeFileBytes(h.planPath(), samplePlan());
    HomeworkFolder folder(h.folder.filePath(QStringLiteral("zadania")));
    const struct {
        const char* subject;
        const char* text;
        QDate given;
        QDate due;
        bool done;
    } items[] = {
        {"Język polski", "wypracowanie: Moja wymarzona podróż", {2004, 3, 4}, {2004, 3, 8}, false},
        {"Matematyka", "zadania 1-5 ze strony 112", {2004, 3, 4}, {2004, 3, 5}, false},
        {"Fizyka", "przeczytać rozdział o ruchu", {2004, 3, 1}, {2004, 3, 4}, false},
        {"Język angielski", "słówka z działu 5", {2004, 3, 2}, {2004, 3, 9}, false},
        {"Historia", "notatka o Kazimierzu Wielkim", {2004, 3, 1}, {2004, 3, 3}, true},
    };
    for (const auto& item : items) {
        HomeworkItem homework;
        homework.subject = QString::fromUtf8(item.subject);
        homework.text = QString::fromUtf8(item.text);
        homework.given = item.given;
        homework.due = item.due;
        homework.done = item.done;
        folder.add(homework);
    }
    h.platform.todayDate = QDate(2004, 3, 5);
    h.start();
    h.windows->startFollowingFolders();
    while (!h.windows->homeworkBook->loaded())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    bool ok = save(*h.windows->homeworkWindow, out, "homework-window.png");
    h.windows->homeworkAddBox->prepare(
        QDate(2004, 3, 4),
        {QStringLiteral("Język angielski"), QStringLiteral("Matematyka"), QStringLiteral("Biologia")});
    h.windows->homeworkAddBox->textEdit->setText(QStringLiteral("zadania 6-10 ze strony 113"));
    ok = save(*h.windows->homeworkAddBox, out, "homework-add-box.png") && ok;
    h.form->ShowDayInCalendar(QDate(2004, 3, 4));
    ok = save(*h.form, out, "main-window-homework.png") && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    MainWindowHarness h;
    writeFileBytes(h.diaryPath(), QByteArray());
    writeFileBytes(h.planPath(), samplePlan());
    h.start();

    bool ok = save(*h.planWindow, out, "plan-window.png");
    h.platform.printPdfPath = out.filePath(QStringLiteral("plan-print.pdf"));
    h.planWindow->FlatButton4Click();
    ok = ok && h.platform.errors.isEmpty() && !h.platform.printedDocuments.isEmpty();
    std::printf("%s plan-print.pdf\n", ok ? "saved" : "FAILED");

    fillSampleEntry(*h.form);
    ok = save(*h.printPreview, out, "print-preview.png") && ok;
    h.printPreview->show();
    h.platform.printPdfPath = out.filePath(QStringLiteral("print-preview-page.pdf"));
    h.platform.printedDocuments.clear();
    h.printPreview->FlatSpeedButton2Click();
    h.printPreview->hide();
    const bool printed = h.platform.errors.isEmpty() && !h.platform.printedDocuments.isEmpty();
    std::printf("%s print-preview-page.pdf\n", printed ? "saved" : "FAILED");
    ok = ok && printed;

    ok = save(*h.aboutWindow, out, "about-program.png") && ok;
    TOProgramie& about = *h.aboutWindow;
    about.show();
    about.FlatButton4Click();
    about.FlatEdit1->setText(QStringLiteral("Zofia Żółtowska"));
    about.FlatEdit2->setText(QStringLiteral("13"));
    about.FlatEdit3->setText(QStringLiteral("zosia@example.org"));
    QApplication::processEvents();
    const bool signUp = about.grab().save(out.filePath(QStringLiteral("about-rejestracja.png")));
    about.hide();
    std::printf("%s about-rejestracja.png\n", signUp ? "saved" : "FAILED");
    ok = ok && signUp;

    // The statistics windows and the calendar's marks over a whole school year.
    MainWindowHarness year;
    writeFileBytes(year.diaryPath(), schoolYearDiary());
    writeFileBytes(year.notesPath(), QByteArray());
    writeFileBytes(year.planPath(), samplePlan());
    year.start();
    ok = save(*year.averagesWindow, out, "averages-window.png") && ok;
    // The reminder switched on, in a configuration folder of the tool's own.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    ReminderSetup::ofProgram(year.upcomingTestsWindow->programPath, Reminders::DefaultEveningHour).switchOn();
    ok = save(*year.upcomingTestsWindow, out, "tests-window.png") && ok;
    year.searchWindow->ensureControlsBuilt();
    year.searchWindow->queryEdit->setText(QStringLiteral("fizyka 5"));
    ok = save(*year.searchWindow, out, "search-window.png") && ok;
    ok = save(*year.exportWindow, out, "export-window.png") && ok;
    ok = save(*year.form, out, "main-window-calendar-marks.png") && ok;
    // The school's days off of November 2026: All Saints' Day and Independence Day.
    year.form->calendar().setDate(QDate(2026, 11, 20));
    ok = save(*year.form, out, "main-window-days-off.png") && ok;

    // The settings window with the way to the school calendar, and that window in October 2026 over
    // a chosen voivodeship, the school's days off and a typed start of the winter holidays.
    ok = save(*year.settingsWindow, out, "settings-window.png") && ok;
    year.platform.todayDate = QDate(2026, 10, 1);
    writeFileBytes(year.folder.filePath(QStringLiteral("Ustawienia/Szkola.ini")),
                   "[Szkola]\r\nWojewodztwo=mazowieckie\r\n[Ferie zimowe]\r\nPoczatek1=2028-01-17\r\n"
                   "[Dni wolne]\r\nDzien1=2026-10-14 Dzie\xf1 Edukacji Narodowej\r\n"
                   "Dzien2=2026-11-10\r\nDzien3=2027-05-04 Matura z j\xeazyka polskiego\r\n");
    year.settingsWindow->show();
    ok = save(year.settingsWindow->schoolCalendarWindow(), out, "school-calendar-window.png") && ok;
    year.settingsWindow->hide();
    return shootHomework(out) && ok ? 0 : 1;
}
