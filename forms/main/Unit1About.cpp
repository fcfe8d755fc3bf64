// The main window's side of the print preview, the About window and the maker's web site.

#include "controls/MakerInfo.h"
#include "forms/about/Unit3.h"
#include "forms/main/Unit1.h"
#include "forms/print/Unit9.h"
#include "platform/Platform.h"

void TForm1::FlatButton2Click() {
    if (drukuj_wpis != nullptr)
        drukuj_wpis->exec();
}

void TForm1::Oprogramie1Click() {
    if (OProgramie != nullptr)
        OProgramie->exec();
}

void TForm1::StronaWWW1Click() {
    m_platform.shellOpen(AdresStrony);
}
