// The main window by keyboard: the shortcuts, each running its command as its side-menu button does,
// the days before and after the one on screen, and the side panel walked by the arrow keys.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

#include <algorithm>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatPanel.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/Unit1.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

void TForm1::buildShortcuts() {
    const struct {
        QKeySequence keys;
        const char* name;
        void (TForm1::*command)();
    } shortcuts[] = {
        {QKeySequence(Qt::Key_F1), "OProgramieSkrot", &TForm1::FlatButton12Click},
        {QKeySequence(Qt::CTRL | Qt::Key_P), "DrukujSkrot", &TForm1::FlatButton21Click},
        {QKeySequence(Qt::CTRL | Qt::Key_F), "SzukajSkrot", &TForm1::FlatButton33Click},
        {QKeySequence(Qt::CTRL | Qt::Key_S), "ZapiszSkrot", &TForm1::storeEntryNow},
        {QKeySequence(Qt::ALT | Qt::Key_Left), "PoprzedniDzienSkrot", &TForm1::showPreviousDay},
        {QKeySequence(Qt::ALT | Qt::Key_Right), "NastepnyDzienSkrot", &TForm1::showNextDay},
        {QKeySequence(Qt::ALT | Qt::Key_Home), "DzisSkrot", &TForm1::showToday},
        {QKeySequence(Qt::Key_F10), "PanelSkrot", &TForm1::enterSidePanel},
    };
    for (const auto& item : shortcuts) {
        auto* shortcut = new QShortcut(item.keys, this);
        shortcut->setObjectName(QLatin1String(item.name));
        connect(shortcut, &QShortcut::activated, this, item.command);
    }
    Image2->setToolTip(QStringLiteral("Kliknij tu, aby pokazać dzisiejszy dzień (Alt+Home)"));
    Image2->installEventFilter(this);
}

void TForm1::storeEntryNow() {
    runGuarded(m_platform, [this] { SpeedButton1Click(); });
}

void TForm1::showPreviousDay() {
    ShowDayInCalendar(m_calendar->selectedDate().addDays(-1));
}

void TForm1::showNextDay() {
    ShowDayInCalendar(m_calendar->selectedDate().addDays(1));
}

void TForm1::showToday() {
    ShowDayInCalendar(m_platform.today());
}

QList<TForm1::SideMenuEntry> TForm1::sideMenuEntries() const {
    return {{FlatButton17, WpisMenu, &TForm1::FlatButton17MouseMove},
            {FlatButton1, MenuWyczysc, &TForm1::FlatButton1MouseMove},
            {FlatButton5, KopiaMenu, &TForm1::FlatButton5MouseMove},
            {FlatButton22, InneMenu, &TForm1::FlatButton22MouseMove},
            {FlatButton9, MenuPomoc, &TForm1::FlatButton9MouseMove},
            {FlatButton30, StatystykiMenu, &TForm1::FlatButton30MouseMove}};
}

// F10: the focus goes to "Wpis" with its sub-menu open; Escape there gives it back.
void TForm1::enterSidePanel() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !ppanel->isAncestorOf(focused))
        m_focusBeforeSidePanel = focused;
    focusMainButton(0);
}

void TForm1::focusMainButton(int index) {
    const QList<SideMenuEntry> entries = sideMenuEntries();
    const SideMenuEntry& entry = entries[(index + entries.size()) % entries.size()];
    entry.button->setFocus(Qt::ShortcutFocusReason);
    (this->*entry.open)();
}

void TForm1::leaveSidePanel() {
    CollapseSubMenus();
    QWidget* back = m_focusBeforeSidePanel != nullptr ? m_focusBeforeSidePanel.data() : Combobox1;
    back->setFocus(Qt::ShortcutFocusReason);
}

namespace {

// A sub-menu's buttons from the top down.
QList<QPushButton*> subMenuButtons(FlatPanel* subMenu) {
    QList<QPushButton*> buttons = subMenu->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
    return buttons;
}

} // namespace

// The arrow keys, Enter and Escape on a main button or a sub-menu button; true when the key was one
// of them.
bool TForm1::handleSideMenuKey(QObject* watched, int key) {
    const QList<SideMenuEntry> entries = sideMenuEntries();
    for (int index = 0; index < entries.size(); ++index) {
        const SideMenuEntry& entry = entries[index];
        if (watched == entry.button) {
            switch (key) {
            case Qt::Key_Up:
            case Qt::Key_Down:
                focusMainButton(index + (key == Qt::Key_Down ? 1 : -1));
                return true;
            case Qt::Key_Right:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                (this->*entry.open)();
                if (!subMenuButtons(entry.subMenu).isEmpty())
                    subMenuButtons(entry.subMenu).first()->setFocus(Qt::ShortcutFocusReason);
                return true;
            case Qt::Key_Escape:
                leaveSidePanel();
                return true;
            }
            return false;
        }
        const QList<QPushButton*> items = subMenuButtons(entry.subMenu);
        const int item = static_cast<int>(items.indexOf(static_cast<QPushButton*>(watched)));
        if (item < 0)
            continue;
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int next = (item + (key == Qt::Key_Down ? 1 : -1) + int(items.size())) % int(items.size());
            items[next]->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The command runs as a click runs it; then the focus goes back to where the pupil was.
            items[item]->click();
            leaveSidePanel();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Escape:
            entry.button->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return false;
    }
    return false;
}

// A click on a main button opens its sub-menu as the mouse moving onto it does.
void TForm1::connectMainButtonClicks() {
    for (const SideMenuEntry& entry : sideMenuEntries())
        connect(entry.button, &QPushButton::clicked, this, entry.open);
}
