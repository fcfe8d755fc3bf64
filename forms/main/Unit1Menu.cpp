// The main window's side of the side panel (SidePanel): its commands, wired by button name, and the
// moves of the mouse over the window's own surface, which shut the sub-menus.

#include <QMenu>
#include <QMouseEvent>

#include "controls/FlatEdit.h"
#include "controls/FlatPanel.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/SidePanel.h"
#include "forms/main/Unit1.h"

void TForm1::buildSideMenus() {
    m_sidePanel = new SidePanel(m_platform, ppanel, m_entryEditor->testField(),
                                [this](QPoint at) { m_entryEditor->clearingMenu()->popup(at); });
    const std::pair<const char*, void (TForm1::*)()> commands[] = {
        {"FlatButton18", &TForm1::FlatButton18Click}, {"FlatButton19", &TForm1::FlatButton19Click},
        {"FlatButton21", &TForm1::FlatButton21Click}, {"FlatButton13", &TForm1::FlatButton13Click},
        {"FlatButton14", &TForm1::FlatButton14Click}, {"FlatButton15", &TForm1::FlatButton15Click},
        {"FlatButton16", &TForm1::FlatButton16Click}, {"FlatButton7", &TForm1::FlatButton7Click},
        {"FlatButton8", &TForm1::FlatButton8Click},   {"FlatButton23", &TForm1::FlatButton23Click},
        {"FlatButton29", &TForm1::FlatButton29Click}, {"FlatButton12", &TForm1::FlatButton12Click},
        {"FlatButton11", &TForm1::FlatButton11Click}, {"FlatButton31", &TForm1::FlatButton31Click},
        {"FlatButton32", &TForm1::FlatButton32Click}, {"FlatButton33", &TForm1::FlatButton33Click},
        {"FlatButton34", &TForm1::FlatButton34Click}, {"addHomeworkButton", &TForm1::addHomework},
        {"homeworkButton", &TForm1::showHomework},
    };
    for (const auto& [name, command] : commands)
        m_sidePanel->setCommand(name, [this, command = command] { (this->*command)(); });
    setMouseTracking(true);
}

void TForm1::CollapseSubMenus() {
    m_sidePanel->collapse();
}

void TForm1::FormMouseMove() {
    CollapseSubMenus();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove();
    QWidget::mouseMoveEvent(event);
}
