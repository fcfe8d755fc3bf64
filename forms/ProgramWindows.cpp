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

ProgramWindows::ProgramWindows(Platform& platform) : Form1(std::make_unique<TForm1>(platform)) {
    UstawPlanLekcji = std::make_unique<TUstawPlanLekcji>(platform, Form1.get());
    Form1->UstawPlanLekcji = UstawPlanLekcji.get();
    OProgramie = std::make_unique<TOProgramie>(platform, Form1.get());
    Form1->OProgramie = OProgramie.get();
    Ustawienia = std::make_unique<TUstawienia>(platform, Form1.get());
    Form1->Ustawienia = Ustawienia.get();
    drukuj_wpis = std::make_unique<Tdrukuj_wpis>(platform, Form1.get());
    Form1->drukuj_wpis = drukuj_wpis.get();
    averagesWindow = std::make_unique<AveragesWindow>(platform, Form1.get());
    Form1->averagesWindow = averagesWindow.get();
    upcomingTestsWindow = std::make_unique<UpcomingTestsWindow>(platform, Form1.get());
    Form1->upcomingTestsWindow = upcomingTestsWindow.get();
    searchWindow = std::make_unique<SearchWindow>(platform, Form1.get());
    Form1->searchWindow = searchWindow.get();
    exportWindow = std::make_unique<ExportWindow>(platform, Form1.get());
    Form1->exportWindow = exportWindow.get();
}

// The members go in the reverse of their order: the secondary windows before the main window.
ProgramWindows::~ProgramWindows() = default;
