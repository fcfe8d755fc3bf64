// The main window by keyboard: the shortcuts, each running its command as its side-menu button does,
// the days before and after the one on screen, and F10 into the side panel (SidePanel walks it).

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
#include "forms/main/SidePanel.h"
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
        {QKeySequence(Qt::CTRL | Qt::Key_D), "DodajZadanieSkrot", &TForm1::addHomework},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), "ZadaniaSkrot", &TForm1::showHomework},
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

// F10: the focus goes to "Wpis" with its sub-menu open; Escape there gives it back.
void TForm1::enterSidePanel() {
    m_sidePanel->enter();
}
