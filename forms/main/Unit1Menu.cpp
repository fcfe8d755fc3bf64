// The side panel: six main buttons, each sliding its sub-menu down when the mouse moves onto it.

#include <algorithm>
#include <functional>

#include <QMenu>
#include <QMouseEvent>

#include "controls/AccessibleTree.h"
#include "controls/FlatButton.h"
#include "controls/FlatPanel.h"
#include "controls/FormControls.h"
#include "forms/main/Unit1.h"
#include "platform/TerminationWatcher.h"
#include "platform/WindowPlatform.h"

namespace {

constexpr int MenuWidth = 113;
const QColor SubMenuFace(0xF4, 0xF9, 0xFD);

// Mouse moves over the side panel and its main buttons while a sub-menu opens: those on the place the
// sub-menu is about to cover go to the sub-menu, as they would once it is open, so that the pointer
// moving down to its commands neither shuts it nor opens the sub-menu of a main button beneath it.
class OpeningPlaceFilter : public QObject {
public:
    OpeningPlaceFilter(QWidget* panel, std::function<bool(QPoint)> onOpeningPlace)
        : QObject(panel), m_panel(panel), m_onOpeningPlace(std::move(onOpeningPlace)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        return m_onOpeningPlace(widget == m_panel ? at : widget->mapTo(m_panel, at));
    }

private:
    QWidget* m_panel;
    std::function<bool(QPoint)> m_onOpeningPlace;
};

struct SubMenuButton {
    const char* name;
    QString caption;
    QString hint;
    void (TForm1::*click)();
};

} // namespace

void TForm1::buildSideMenus() {
    Panel8 = makePanel(QStringLiteral("Panel8"), FlatStyle::TitleBlue, ppanel, {0, 47, MenuWidth, 1});
    ppanel->setMouseTracking(true);
    ppanel->installEventFilter(this);
    // Installed after the window's own filter, so that it sees the moves first.
    auto* openingPlace = new OpeningPlaceFilter(ppanel, [this](QPoint at) {
        return m_openingSubMenu != nullptr &&
               QRect(0, m_openingSubMenu->y(), MenuWidth, m_openingHeight).contains(at);
    });
    ppanel->installEventFilter(openingPlace);

    const struct {
        FlatButton** button;
        const char* name;
        QString caption;
        int top;
    } mainButtons[] = {
        {&FlatButton17, "FlatButton17", QStringLiteral("Wpis"), 51},
        {&FlatButton1, "FlatButton1", QStringLiteral("Wyczyść pola"), 80},
        {&FlatButton5, "FlatButton5", QStringLiteral("Kopia zapasowa"), 112},
        {&FlatButton22, "FlatButton22", QStringLiteral("Inne"), 144},
        {&FlatButton9, "FlatButton9", QStringLiteral("Pomoc"), 176},
        {&FlatButton30, "FlatButton30", QStringLiteral("Statystyki"), 208},
    };
    for (const auto& item : mainButtons) {
        auto* button = new FlatButton(QLatin1String(item.name), item.caption, ppanel);
        button->setGeometry(0, item.top, MenuWidth, 22);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        button->installEventFilter(openingPlace);
        *item.button = button;
    }

    const FlatButtonColors itemColors{SubMenuFace, FlatStyle::FocusBlue, FlatStyle::PaleBlue,
                                      FlatStyle::TextBlue, SubMenuFace};
    const auto makeSubMenu = [&](const char* name, int top, int step,
                                 std::initializer_list<SubMenuButton> items) {
        auto* menu = makePanel(QLatin1String(name), SubMenuFace, ppanel, {0, top, MenuWidth, 0});
        menu->setFrame(FlatStyle::TitleBlue, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
        int itemTop = 0;
        for (const SubMenuButton& item : items) {
            auto* button = new FlatButton(QLatin1String(item.name), item.caption, menu, itemColors);
            button->setGeometry(1, itemTop, MenuWidth - 2, 20);
            button->setToolTip(item.hint);
            connect(button, &QPushButton::clicked, this, item.click);
            button->installEventFilter(this); // the arrow keys, Enter and Escape (Unit1Keys.cpp)
            itemTop += step;
        }
        menu->raise(); // an open sub-menu lies over the main buttons below it
        return menu;
    };
    WpisMenu =
        makeSubMenu("WpisMenu", 72, 19,
                    {{"FlatButton18", QStringLiteral("Najbliższy sprawdzian"),
                      QStringLiteral("Jeżeli chcesz wiedzieć kiedy masz najbliższy sprawdzian kliknij tu"),
                      &TForm1::FlatButton18Click},
                     {"FlatButton19", QStringLiteral("Ładuj przedmioty"),
                      QStringLiteral("Aby załadować w pola przedmiotów dzisiejsze lekcje kliknij tu"),
                      &TForm1::FlatButton19Click},
                     {"FlatButton21", QStringLiteral("Drukuj wpis"),
                      QStringLiteral("Kliknij tu, jeżeli chcesz wydrukować wpis... (Ctrl+P)"),
                      &TForm1::FlatButton21Click}});
    MenuWyczysc = makeSubMenu(
        "MenuWyczysc", 101, 19,
        {{"FlatButton13", QStringLiteral("Tylko oceny"),
          QStringLiteral("Kliknij tu, aby wyczyścić pola ocen"), &TForm1::FlatButton13Click},
         {"FlatButton14", QStringLiteral("Spr. i kartkówki"),
          QStringLiteral("Kliknij tu, aby wyczyścić pola kartkówek i sprawdzianu..."),
          &TForm1::FlatButton14Click},
         {"FlatButton15", QStringLiteral("Inne"),
          QStringLiteral("Jeżeli chcesz wyczyścić pole INNE, kliknij tu"), &TForm1::FlatButton15Click},
         {"FlatButton16", QStringLiteral("Wszystko"),
          QStringLiteral("Jeżeli chcesz wyczyścić wszystkie pola, kliknij tu..."),
          &TForm1::FlatButton16Click}});
    KopiaMenu = makeSubMenu(
        "KopiaMenu", 133, 19,
        {{"FlatButton7", QStringLiteral("Utwórz kopię"),
          QStringLiteral("Jeżeli chcesz utworzyć kopię zapasową, kliknij tu..."), &TForm1::FlatButton7Click},
         {"FlatButton8", QStringLiteral("Wczytaj kopię"),
          QStringLiteral("Kliknij tu, aby wczytać kopię zapasową"), &TForm1::FlatButton8Click}});
    InneMenu = makeSubMenu(
        "InneMenu", 165, 20,
        {{"FlatButton23", QStringLiteral("Ustaw Plan lekcji"),
          QStringLiteral("Kliknij tu, aby zmienić ustawienia planu lekcji..."), &TForm1::FlatButton23Click},
         {"FlatButton29", QStringLiteral("Ustawienia"), QStringLiteral("Ustawienia programu Vardel"),
          &TForm1::FlatButton29Click}});
    MenuPomoc = makeSubMenu(
        "MenuPomoc", 197, 19,
        {{"FlatButton12", QStringLiteral("O programie"), QStringLiteral("Informacje o programie (F1)"),
          &TForm1::FlatButton12Click},
         {"FlatButton11", QStringLiteral("Strona WWW"),
          QStringLiteral("Strona WWW autora programu. Znajdziesz tam także wiele innych programów..."),
          &TForm1::FlatButton11Click}});
    StatystykiMenu = makeSubMenu(
        "StatystykiMenu", 229, 19,
        {{"FlatButton31", QStringLiteral("Średnie ocen"),
          QStringLiteral("Kliknij tu, aby zobaczyć oceny i średnie z każdego przedmiotu w roku szkolnym"),
          &TForm1::FlatButton31Click},
         {"FlatButton32", QStringLiteral("Sprawdziany"),
          QStringLiteral("Kliknij tu, aby zobaczyć sprawdziany i kartkówki z najbliższych 30 dni"),
          &TForm1::FlatButton32Click},
         {"FlatButton33", QStringLiteral("Szukaj w dzienniku"),
          QStringLiteral("Kliknij tu, aby znaleźć dni, w których wpisałeś szukane słowa (Ctrl+F)"),
          &TForm1::FlatButton33Click},
         {"FlatButton34", QStringLiteral("Eksport"),
          QStringLiteral("Kliknij tu, aby zapisać sprawdziany do kalendarza lub oceny do arkusza"),
          &TForm1::FlatButton34Click}});

    // "Wyczyść pola" also offers the clearing commands on a right click.
    FlatButton1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FlatButton1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(FlatButton1->mapToGlobal(at)); });

    connectMainButtonClicks();
    setMouseTracking(true);
}

// However long the delay in the settings, the pauses of one opening add up to at most this: a
// longer delay is shortened to an even share of it for each paused step (77 pixels at 1000 ms take
// 77 pauses of 12 ms, or 39 of 25 ms with the animation flag).
constexpr int LongestSubMenuOpening = 1000;

void TForm1::OpenSubMenu(FlatPanel* subMenu, int fullHeight) {
    if (subMenu->height() != 0 || subMenu == m_openingSubMenu)
        return;
    for (FlatPanel* other : {WpisMenu, MenuWyczysc, KopiaMenu, InneMenu, MenuPomoc, StatystykiMenu})
        if (other != subMenu)
            other->resize(MenuWidth, 0);
    m_openingSubMenu = subMenu;
    m_openingHeight = fullHeight;
    ++m_subMenuOpening; // an opening still under way stops at its next step
    MenuStep = 1;
    growSubMenu(m_subMenuOpening, false);
}

// The steps of an opening from MenuStep on, one pixel each, up to the next pause; the platform goes on
// with them when the pause is over, the window handling input, timers and painting meanwhile. The
// opening stops when another one begins, when its sub-menu was shut meanwhile, and at a termination
// request, so that the close step can run.
void TForm1::growSubMenu(unsigned opening, bool paused) {
    while (opening == m_subMenuOpening) {
        FlatPanel* subMenu = m_openingSubMenu;
        if (subMenu->height() != MenuStep - 1) { // shut by a command or a key
            stopSubMenuOpening();
            return;
        }
        if (!paused) {
            const int pause = MenuStepPause();
            if (pause > 0) {
                m_platform.continueAfter(pause, this, [this, opening] { growSubMenu(opening, true); });
                return;
            }
        }
        paused = false;
        if (TerminationWatcher::requestWaiting())
            break;
        subMenu->resize(MenuWidth, MenuStep);
        subMenu->update();
        if (MenuStep++ == m_openingHeight)
            break;
    }
    if (opening != m_subMenuOpening)
        return;
    stopSubMenuOpening();
    announceVisibleControlsChanged(ppanel);
}

void TForm1::stopSubMenuOpening() {
    ++m_subMenuOpening;
    m_openingSubMenu = nullptr;
}

// The pause before step MenuStep. With the animation flag set, it falls on odd steps only, so a
// sub-menu opens in half the time. A delay of 0 or below pauses nothing.
int TForm1::MenuStepPause() const {
    if (MenuAnimation && MenuStep % 2 == 0)
        return 0;
    const int pausedSteps = MenuAnimation ? (m_openingHeight + 1) / 2 : m_openingHeight;
    return std::min(MenuDelay, LongestSubMenuOpening / std::max(1, pausedSteps));
}

void TForm1::CollapseSubMenus() {
    stopSubMenuOpening();
    // Called on every move of the mouse over the window: assistive technology hears only of a change.
    bool shut = false;
    for (FlatPanel* menu : {KopiaMenu, MenuPomoc, MenuWyczysc, WpisMenu, InneMenu, StatystykiMenu}) {
        shut = shut || menu->height() != 0;
        menu->resize(MenuWidth, 0);
    }
    if (shut)
        announceVisibleControlsChanged(ppanel);
}

void TForm1::FlatButton17MouseMove() {
    OpenSubMenu(WpisMenu, 60);
}

void TForm1::FlatButton1MouseMove() {
    OpenSubMenu(MenuWyczysc, 77);
}

void TForm1::FlatButton5MouseMove() {
    OpenSubMenu(KopiaMenu, 39);
}

void TForm1::FlatButton22MouseMove() {
    OpenSubMenu(InneMenu, 41);
}

void TForm1::FlatButton9MouseMove() {
    OpenSubMenu(MenuPomoc, 39);
}

void TForm1::FlatButton30MouseMove() {
    OpenSubMenu(StatystykiMenu, 77);
}

void TForm1::ppanelMouseMove() {
    CollapseSubMenus();
}

void TForm1::FormMouseMove() {
    CollapseSubMenus();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove();
    QWidget::mouseMoveEvent(event);
}

// Mouse moves over the main buttons and the side panel's own surface. A main button keeps its move,
// so that it does not reach the panel beneath and shut the sub-menu it has just opened.
bool TForm1::handleSideMenuMouseMove(QObject* watched) {
    const std::pair<QObject*, void (TForm1::*)()> handlers[] = {
        {FlatButton17, &TForm1::FlatButton17MouseMove},
        {FlatButton1, &TForm1::FlatButton1MouseMove},
        {FlatButton5, &TForm1::FlatButton5MouseMove},
        {FlatButton22, &TForm1::FlatButton22MouseMove},
        {FlatButton9, &TForm1::FlatButton9MouseMove},
        {FlatButton30, &TForm1::FlatButton30MouseMove},
        {ppanel, &TForm1::ppanelMouseMove},
    };
    for (const auto& [control, handler] : handlers) {
        if (watched == control) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}
