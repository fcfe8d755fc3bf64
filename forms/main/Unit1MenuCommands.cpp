// The sub-menu buttons. A button whose command shows a window or starts another program shuts its
// sub-menu first; the others leave it open while the command runs and shut it afterwards.

#include "controls/AccessibleTree.h"
#include "controls/FlatPanel.h"
#include "forms/main/Unit1.h"

namespace {

void shut(FlatPanel* subMenu) {
    subMenu->resize(subMenu->width(), 0);
    announceVisibleControlsChanged(subMenu->parentWidget());
}

} // namespace

void TForm1::FlatButton18Click() {
    FlatButton4Click();
    shut(WpisMenu);
}

void TForm1::FlatButton19Click() {
    LadujClick();
    shut(WpisMenu);
}

void TForm1::FlatButton21Click() {
    FlatButton2Click();
    shut(WpisMenu);
}

void TForm1::FlatButton13Click() {
    ylkooceny1Click();
    shut(MenuWyczysc);
}

void TForm1::FlatButton14Click() {
    Sprawdzianyikartkwki1Click();
    shut(MenuWyczysc);
}

void TForm1::FlatButton15Click() {
    Inne1Click();
    shut(MenuWyczysc);
}

void TForm1::FlatButton16Click() {
    Wszystko1Click();
    shut(MenuWyczysc);
}

void TForm1::FlatButton7Click() {
    shut(KopiaMenu);
    Utwrzkopi1Click();
}

void TForm1::FlatButton8Click() {
    shut(KopiaMenu);
    Wczytajkopi1Click();
}

void TForm1::FlatButton23Click() {
    shut(InneMenu);
    FlatSpeedButton1Click();
}

void TForm1::FlatButton12Click() {
    Oprogramie1Click();
    shut(MenuPomoc);
}

void TForm1::FlatButton11Click() {
    StronaWWW1Click();
    shut(MenuPomoc);
}
