// The main window's side of the print preview, the About window and the maker's web site.

#include "controls/MakerInfo.h"
#include "forms/main/Unit1.h"
#include "platform/WindowPlatform.h"

void TForm1::FlatButton2Click() {
    showModal(SecondaryWindows::Window::PrintPreview);
}

void TForm1::Oprogramie1Click() {
    showModal(SecondaryWindows::Window::About);
}

void TForm1::StronaWWW1Click() {
    m_platform.shellOpen(AdresStrony);
}
