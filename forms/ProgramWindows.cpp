/*
 * Builds the main window and the dialogs around it, and answers the main window's requests to open
 * a dialog or reread the plan. The constructor wires the two sides together once the windows
 * exist. Reading the homework and copying the tests to their folder wait for
 * startFollowingFolders, which queues the work on the event loop. From then on a stored day
 * reaches the mirror through a listener, until a first failure stops the copying.
 */
#include "forms/ProgramWindows.h"

#include <QTimer>

#include <utility>

#include "diary/DiaryStats.h"
#include "diary/LessonPlan.h"
#include "diary/Reminders.h"
#include "forms/about/Unit3.h"
#include "forms/export/ExportWindow.h"
#include "forms/homework/HomeworkAddBox.h"
#include "forms/homework/HomeworkWindow.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/Unit1.h"
#include "forms/plan/Unit2.h"
#include "forms/print/Unit9.h"
#include "forms/search/SearchWindow.h"
#include "forms/settings/Unit8.h"
#include "forms/statistics/AveragesWindow.h"
#include "forms/statistics/UpcomingTestsWindow.h"
#include "homework/DueDay.h"
#include "homework/HomeworkBook.h"
#include "homework/TestsMirror.h"
#include "platform/DataFiles.h"
#include "platform/ErrorBoundary.h"
#include "platform/PageMemory.h"
#include "platform/WindowPlatform.h"

// Members are built in the order of their declaration, so homeworkBook and Form1 must stay
// declared ahead of the windows that take them here.
ProgramWindows::ProgramWindows(WindowPlatform& platform)
    : homeworkBook(std::make_unique<HomeworkBook>(DataFiles::homeworkFolder(platform.programFolder()))),
      Form1(std::make_unique<TForm1>(platform)),
      UstawPlanLekcji(std::make_unique<TUstawPlanLekcji>(platform, Form1.get())),
      OProgramie(std::make_unique<TOProgramie>(platform, Form1.get())),
      Ustawienia(std::make_unique<TUstawienia>(platform, Form1.get())),
      drukuj_wpis(std::make_unique<Tdrukuj_wpis>(platform, Form1.get())),
      averagesWindow(std::make_unique<AveragesWindow>(platform, Form1.get())),
      upcomingTestsWindow(std::make_unique<UpcomingTestsWindow>(platform, Form1.get())),
      searchWindow(std::make_unique<SearchWindow>(platform, Form1.get())),
      exportWindow(std::make_unique<ExportWindow>(platform, Form1.get())),
      homeworkWindow(std::make_unique<HomeworkWindow>(platform, Form1.get(), *homeworkBook)),
      homeworkAddBox(std::make_unique<HomeworkAddBox>(
          platform, Form1.get(), *homeworkBook,
          [this](const QString& subject, QDate given) {
              // Captures `this`, so each call reads the plan showModal loaded last.
              // m_planForDueDays is declared after the box and does not exist yet when this
              // closure is made.
              return defaultDueDay(subject, given, m_planForDueDays, Form1->calendar().school());
          })),
      m_platform(platform) {
    Form1->setSecondaryWindows(this);
    Form1->setHomework(homeworkBook.get());
    homeworkWindow->setAddCommand([this] { showModal(Window::AddHomework); });
}

void ProgramWindows::startFollowingFolders() {
    // A zero timer runs once control is back in the event loop. With Form1 as its context, the
    // call is dropped if the window is destroyed first.
    QTimer::singleShot(0, Form1.get(), [this] {
        homeworkBook->load();
        // The events ring the evening before, at the hour of the evening reminder.
        const QString folder = m_platform.programFolder();
        testsMirror = std::make_unique<TestsMirror>(DataFiles::testsCalendarFolder(folder),
                                                    Reminders::eveningHour(DataFiles::settingsPath(folder)));
        // The whole diary is copied before the listener below is set, so single days are followed
        // only from a folder already brought up to date. The note on files left alone is set only
        // if the copy got through.
        syncTestsMirror([this] {
            const TestsMirror::Report report =
                testsMirror->syncAll(DiaryStats::everyDay(Form1->DiaryTable, m_platform.regionalSettings()));
            homeworkBook->setCalendarFolderNote(
                leftAloneFilesNote(QStringLiteral("kalendarz"), report.leftAlone));
        });
        Form1->setEntryStoredListener([this](QDate day, const TDiaryEntry* stored) {
            syncTestsMirror([&] { testsMirror->syncDay(day, stored); });
        });
        PageMemory::returnFreedHeap();
    });
}

// The calendar folder is a copy for the phone: a failure to write it never stops the diary, and is told
// once a session, not at every day change.
template <typename Sync> void ProgramWindows::syncTestsMirror(Sync sync) {
    if (m_mirrorFailed)
        return;
    // After one failed run each later call returns above, so the listener stays set but writes
    // nothing more.
    m_mirrorFailed = !runGuarded(m_platform, sync);
}

// The members go in the reverse of their order: the secondary windows before the main window, which
// forgets them first.
ProgramWindows::~ProgramWindows() {
    Form1->setSecondaryWindows(nullptr);
}

void ProgramWindows::showModal(Window window) {
    if (window == Window::AddHomework) {
        // Read quietly: without a plan the due day is the next school day.
        m_planForDueDays = TLessonPlan();
        // The plan was emptied first, so nothing of an earlier opening remains if this read fills
        // nothing in. It comes before prepare because the box's due-day callback uses this plan.
        readPlanFile(DataFiles::planPath(m_platform.programFolder()), m_planForDueDays);
        homeworkAddBox->prepare(Form1->shownDay(), Form1->shownLessons());
    }
    // A Window value without a row here would still compile and open nothing, so a new window
    // needs its row.
    const std::pair<Window, QDialog*> windows[] = {
        {Window::LessonPlan, UstawPlanLekcji.get()}, {Window::About, OProgramie.get()},
        {Window::Settings, Ustawienia.get()},        {Window::PrintPreview, drukuj_wpis.get()},
        {Window::Averages, averagesWindow.get()},    {Window::UpcomingTests, upcomingTestsWindow.get()},
        {Window::Search, searchWindow.get()},        {Window::Export, exportWindow.get()},
        {Window::Homework, homeworkWindow.get()},    {Window::AddHomework, homeworkAddBox.get()},
    };
    for (const auto& [kind, dialog] : windows)
        if (kind == window)
            dialog->exec();
}

const TLessonPlan& ProgramWindows::reloadedLessonPlan() {
    // Loads the plan without showing the window. The caller gets a reference to that window's own
    // Plan, not a copy.
    UstawPlanLekcji->FormCreate();
    return UstawPlanLekcji->Plan;
}
