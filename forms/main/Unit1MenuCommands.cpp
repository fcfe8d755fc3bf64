// The sub-menu buttons. A button whose command shows a window or starts another program shuts its
// sub-menu first; the others leave it open while the command runs and shut it afterwards.

#include "forms/main/EntryEditor.h"
#include "forms/main/SidePanel.h"
#include "forms/main/Unit1.h"

void TForm1::FlatButton18Click() {
    FlatButton4Click();
    m_sidePanel->shut(SidePanel::Wpis);
}

void TForm1::FlatButton19Click() {
    LadujClick();
    m_sidePanel->shut(SidePanel::Wpis);
}

void TForm1::FlatButton21Click() {
    FlatButton2Click();
    m_sidePanel->shut(SidePanel::Wpis);
}

void TForm1::FlatButton13Click() {
    m_entryEditor->ylkooceny1Click();
    m_sidePanel->shut(SidePanel::Wyczysc);
}

void TForm1::FlatButton14Click() {
    m_entryEditor->Sprawdzianyikartkwki1Click();
    m_sidePanel->shut(SidePanel::Wyczysc);
}

void TForm1::FlatButton15Click() {
    m_entryEditor->Inne1Click();
    m_sidePanel->shut(SidePanel::Wyczysc);
}

void TForm1::FlatButton16Click() {
    m_entryEditor->Wszystko1Click();
    m_sidePanel->shut(SidePanel::Wyczysc);
}

void TForm1::FlatButton7Click() {
    m_sidePanel->shut(SidePanel::Kopia);
    Utwrzkopi1Click();
}

void TForm1::FlatButton8Click() {
    m_sidePanel->shut(SidePanel::Kopia);
    Wczytajkopi1Click();
}

void TForm1::FlatButton23Click() {
    m_sidePanel->shut(SidePanel::Inne);
    FlatSpeedButton1Click();
}

void TForm1::FlatButton12Click() {
    Oprogramie1Click();
    m_sidePanel->shut(SidePanel::Pomoc);
}

void TForm1::FlatButton11Click() {
    StronaWWW1Click();
    m_sidePanel->shut(SidePanel::Pomoc);
}
