#include "forms/ProgramWindows.h"

#include "forms/about/Unit3.h"
#include "forms/export/ExportWindow.h"
#include "forms/main/Unit1.h"
#include "forms/plan/Unit2.h"
#include "forms/print/Unit9.h"
#include "forms/search/SearchWindow.h"
#include "forms/settings/Unit8.h"
#include "forms/statistics/AveragesWindow.h"
#include "forms/statistics/UpcomingTestsWindow.h"

ProgramWindows::ProgramWindows(WindowPlatform& platform)
    : Form1(std::make_unique<TForm1>(platform)),
      UstawPlanLekcji(std::make_unique<TUstawPlanLekcji>(platform, Form1.get())),
      OProgramie(std::make_unique<TOProgramie>(platform, Form1.get())),
      Ustawienia(std::make_unique<TUstawienia>(platform, Form1.get())),
      drukuj_wpis(std::make_unique<Tdrukuj_wpis>(platform, Form1.get())),
      averagesWindow(std::make_unique<AveragesWindow>(platform, Form1.get())),
      upcomingTestsWindow(std::make_unique<UpcomingTestsWindow>(platform, Form1.get())),
      searchWindow(std::make_unique<SearchWindow>(platform, Form1.get())),
      exportWindow(std::make_unique<ExportWindow>(platform, Form1.get())) {
    Form1->setSecondaryWindows(this);
}

// The members go in the reverse of their order: the secondary windows before the main window, which
// forgets them first.
ProgramWindows::~ProgramWindows() {
    Form1->setSecondaryWindows(nullptr);
}

void ProgramWindows::showModal(Window window) {
    switch (window) {
    case Window::LessonPlan:
        UstawPlanLekcji->exec();
        break;
    case Window::About:
        OProgramie->exec();
        break;
    case Window::Settings:
        Ustawienia->exec();
        break;
    case Window::PrintPreview:
        drukuj_wpis->exec();
        break;
    case Window::Averages:
        averagesWindow->exec();
        break;
    case Window::UpcomingTests:
        upcomingTestsWindow->exec();
        break;
    case Window::Search:
        searchWindow->exec();
        break;
    case Window::Export:
        exportWindow->exec();
        break;
    }
}

const TLessonPlan& ProgramWindows::reloadedLessonPlan() {
    UstawPlanLekcji->FormCreate();
    return UstawPlanLekcji->Plan;
}
