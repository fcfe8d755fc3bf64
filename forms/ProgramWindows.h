#pragma once

// The program's windows, each created once and in the program's order (the main window first, which
// reads the notes, the diary and the settings while it is created), the secondary windows wired to
// the main window. They are destroyed in the reverse order. The program, the screenshot tool and the
// window tests all start the windows through this one type.

#include <memory>

class Platform;
class TForm1;
class TOProgramie;
class TSprawdziany;
class TSrednieOcen;
class TSzukaj;
class TEksport;
class TUstawPlanLekcji;
class TUstawienia;
class Tdrukuj_wpis;

struct ProgramWindows {
    explicit ProgramWindows(Platform& platform);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TUstawPlanLekcji> UstawPlanLekcji;
    std::unique_ptr<TOProgramie> OProgramie;
    std::unique_ptr<TUstawienia> Ustawienia;
    std::unique_ptr<Tdrukuj_wpis> drukuj_wpis;
    std::unique_ptr<TSrednieOcen> SrednieOcen;
    std::unique_ptr<TSprawdziany> Sprawdziany;
    std::unique_ptr<TSzukaj> Szukaj;
    std::unique_ptr<TEksport> Eksport;
};
