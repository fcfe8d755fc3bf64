#include "forms/main/SidePanel.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/AccessibleTree.h"
#include "controls/FlatButton.h"
#include "controls/FlatPanel.h"
#include "controls/FormControls.h"
#include "platform/TerminationWatcher.h"
#include "platform/WindowPlatform.h"

namespace {

constexpr int MenuWidth = 113;
const QColor SubMenuFace(0xF4, 0xF9, 0xFD);

// However long the delay in the settings, the pauses of one opening add up to at most this: a
// longer delay is shortened to an even share of it for each paused step (77 pixels at 1000 ms take
// 77 pauses of 12 ms, or 39 of 25 ms with the animation flag).
constexpr int LongestSubMenuOpening = 1000;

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
};

// A sub-menu's buttons from the top down.
QList<QPushButton*> subMenuButtons(FlatPanel* subMenu) {
    QList<QPushButton*> buttons = subMenu->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
    return buttons;
}

} // namespace

SidePanel::SidePanel(WindowPlatform& platform, FlatPanel* panel, QWidget* homeField,
                     std::function<void(QPoint)> clearingMenuAt)
    : QObject(panel), m_platform(platform), m_panel(panel), m_homeField(homeField),
      m_clearingMenuAt(std::move(clearingMenuAt)) {
    makePanel(QStringLiteral("Panel8"), FlatStyle::TitleBlue, m_panel, {0, 47, MenuWidth, 1});
    buildMainButtons();
    buildSubMenus();
}

void SidePanel::buildMainButtons() {
    m_panel->setMouseTracking(true);
    m_panel->installEventFilter(this);
    // Installed after the panel's own filter, so that it sees the moves first.
    auto* openingPlace = new OpeningPlaceFilter(m_panel, [this](QPoint at) { return onOpeningPlace(at); });
    m_panel->installEventFilter(openingPlace);

    const struct {
        const char* name;
        QString caption;
        int top;
    } mainButtons[SubMenuCount] = {
        {"FlatButton17", QStringLiteral("Wpis"), 51},
        {"FlatButton1", QStringLiteral("Wyczyść pola"), 80},
        {"FlatButton5", QStringLiteral("Kopia zapasowa"), 112},
        {"FlatButton22", QStringLiteral("Inne"), 144},
        {"FlatButton9", QStringLiteral("Pomoc"), 176},
        {"FlatButton30", QStringLiteral("Statystyki"), 208},
    };
    for (int index = 0; index < SubMenuCount; ++index) {
        auto* button =
            new FlatButton(QLatin1String(mainButtons[index].name), mainButtons[index].caption, m_panel);
        button->setGeometry(0, mainButtons[index].top, MenuWidth, 22);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        button->installEventFilter(openingPlace);
        // A click opens the sub-menu as the mouse moving onto the button does.
        connect(button, &QPushButton::clicked, this, [this, index] { open(static_cast<SubMenu>(index)); });
        m_entries[index].button = button;
    }

    // "Wyczyść pola" also offers the clearing commands on a right click.
    FlatButton* clearFields = m_entries[Wyczysc].button;
    clearFields->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(clearFields, &QWidget::customContextMenuRequested, this,
            [this, clearFields](const QPoint& at) { m_clearingMenuAt(clearFields->mapToGlobal(at)); });
}

void SidePanel::buildSubMenus() {
    const FlatButtonColors itemColors{SubMenuFace, FlatStyle::FocusBlue, FlatStyle::PaleBlue,
                                      FlatStyle::TextBlue, SubMenuFace};
    const auto makeSubMenu = [&](SubMenu which, const char* name, int top, int step, int fullHeight,
                                 std::initializer_list<SubMenuButton> items) {
        auto* menu = makePanel(QLatin1String(name), SubMenuFace, m_panel, {0, top, MenuWidth, 0});
        menu->setFrame(FlatStyle::TitleBlue, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
        int itemTop = 0;
        for (const SubMenuButton& item : items) {
            auto* button = new FlatButton(QLatin1String(item.name), item.caption, menu, itemColors);
            button->setGeometry(1, itemTop, MenuWidth - 2, 20);
            button->setToolTip(item.hint);
            button->installEventFilter(this); // the arrow keys, Enter and Escape
            // The last button reaches the box's bottom edge in most sub-menus: the edge is drawn over
            // it, so that the main button under the box does not look like one of its commands.
            button->setBoxEdgeRow(fullHeight - 1 - itemTop, FlatStyle::TitleBlue);
            itemTop += step;
        }
        menu->raise(); // an open sub-menu lies over the main buttons below it
        m_entries[which].subMenu = menu;
        m_entries[which].fullHeight = fullHeight;
    };
    makeSubMenu(Wpis, "WpisMenu", 72, 19, 98,
                {{"FlatButton18", QStringLiteral("Najbliższy sprawdzian"),
                  QStringLiteral("Jeżeli chcesz wiedzieć kiedy masz najbliższy sprawdzian kliknij tu")},
                 {"FlatButton19", QStringLiteral("Ładuj przedmioty"),
                  QStringLiteral("Aby załadować w pola przedmiotów dzisiejsze lekcje kliknij tu")},
                 {"FlatButton21", QStringLiteral("Drukuj wpis"),
                  QStringLiteral("Kliknij tu, jeżeli chcesz wydrukować wpis... (Ctrl+P)")},
                 {"addHomeworkButton", QStringLiteral("Dodaj zadanie"),
                  QStringLiteral("Kliknij tu, aby dodać zadanie domowe zadane w tym dniu (Ctrl+D)")},
                 {"homeworkButton", QStringLiteral("Zadania domowe"),
                  QStringLiteral("Kliknij tu, aby zobaczyć zadania domowe do zrobienia (Ctrl+Shift+D)")}});
    makeSubMenu(Wyczysc, "MenuWyczysc", 101, 19, 77,
                {{"FlatButton13", QStringLiteral("Tylko oceny"),
                  QStringLiteral("Kliknij tu, aby wyczyścić pola ocen")},
                 {"FlatButton14", QStringLiteral("Spr. i kartkówki"),
                  QStringLiteral("Kliknij tu, aby wyczyścić pola kartkówek i sprawdzianu...")},
                 {"FlatButton15", QStringLiteral("Inne"),
                  QStringLiteral("Jeżeli chcesz wyczyścić pole INNE, kliknij tu")},
                 {"FlatButton16", QStringLiteral("Wszystko"),
                  QStringLiteral("Jeżeli chcesz wyczyścić wszystkie pola, kliknij tu...")}});
    makeSubMenu(Kopia, "KopiaMenu", 133, 19, 39,
                {{"FlatButton7", QStringLiteral("Utwórz kopię"),
                  QStringLiteral("Jeżeli chcesz utworzyć kopię zapasową, kliknij tu...")},
                 {"FlatButton8", QStringLiteral("Wczytaj kopię"),
                  QStringLiteral("Kliknij tu, aby wczytać kopię zapasową")}});
    makeSubMenu(
        Inne, "InneMenu", 165, 20, 41,
        {{"FlatButton23", QStringLiteral("Ustaw Plan lekcji"),
          QStringLiteral("Kliknij tu, aby zmienić ustawienia planu lekcji...")},
         {"FlatButton29", QStringLiteral("Ustawienia"), QStringLiteral("Ustawienia programu Vardel")}});
    makeSubMenu(
        Pomoc, "MenuPomoc", 197, 19, 39,
        {{"FlatButton12", QStringLiteral("O programie"), QStringLiteral("Informacje o programie (F1)")},
         {"FlatButton11", QStringLiteral("Strona WWW"),
          QStringLiteral("Strona WWW autora programu. Znajdziesz tam także wiele innych programów...")}});
    makeSubMenu(
        Statystyki, "StatystykiMenu", 229, 19, 77,
        {{"FlatButton31", QStringLiteral("Średnie ocen"),
          QStringLiteral("Kliknij tu, aby zobaczyć oceny i średnie z każdego przedmiotu w roku szkolnym")},
         {"FlatButton32", QStringLiteral("Sprawdziany"),
          QStringLiteral("Kliknij tu, aby zobaczyć sprawdziany i kartkówki z najbliższych 30 dni")},
         {"FlatButton33", QStringLiteral("Szukaj w dzienniku"),
          QStringLiteral("Kliknij tu, aby znaleźć dni, w których wpisałeś szukane słowa (Ctrl+F)")},
         {"FlatButton34", QStringLiteral("Eksport"),
          QStringLiteral("Kliknij tu, aby zapisać sprawdziany do kalendarza lub oceny do arkusza")}});
}

void SidePanel::setCommand(const char* buttonName, std::function<void()> command) {
    auto* button = m_panel->findChild<FlatButton*>(QLatin1String(buttonName));
    Q_ASSERT(button != nullptr);
    connect(button, &QPushButton::clicked, this, std::move(command));
}

bool SidePanel::onOpeningPlace(QPoint at) const {
    return m_openingSubMenu != nullptr &&
           QRect(0, m_openingSubMenu->y(), MenuWidth, m_openingHeight).contains(at);
}

void SidePanel::open(SubMenu which) {
    const Entry& entry = m_entries[which];
    if (entry.subMenu->height() != 0 || entry.subMenu == m_openingSubMenu)
        return;
    for (const Entry& other : m_entries)
        if (other.subMenu != entry.subMenu)
            other.subMenu->resize(MenuWidth, 0);
    m_openingSubMenu = entry.subMenu;
    m_openingHeight = entry.fullHeight;
    ++m_opening; // an opening still under way stops at its next step
    m_step = 1;
    grow(m_opening, false);
}

// The steps of an opening from m_step on, one pixel each, up to the next pause; the platform goes on
// with them when the pause is over, the window handling input, timers and painting meanwhile. The
// opening stops when another one begins, when its sub-menu was shut meanwhile, and at a termination
// request, so that the close step can run.
void SidePanel::grow(unsigned opening, bool paused) {
    while (opening == m_opening) {
        FlatPanel* subMenu = m_openingSubMenu;
        if (subMenu->height() != m_step - 1) { // shut by a command or a key
            stopOpening();
            return;
        }
        if (!paused) {
            const int pause = stepPause();
            if (pause > 0) {
                m_platform.continueAfter(pause, this, [this, opening] { grow(opening, true); });
                return;
            }
        }
        paused = false;
        if (TerminationWatcher::requestWaiting())
            break;
        subMenu->resize(MenuWidth, m_step);
        subMenu->update();
        if (m_step++ == m_openingHeight)
            break;
    }
    if (opening != m_opening)
        return;
    stopOpening();
    announceVisibleControlsChanged(m_panel);
}

void SidePanel::stopOpening() {
    ++m_opening;
    m_openingSubMenu = nullptr;
}

// With the animation flag set, the pause falls on odd steps only, so a sub-menu opens in half the
// time. A delay of 0 or below pauses nothing.
int SidePanel::stepPause() const {
    if (m_motion.animation && m_step % 2 == 0)
        return 0;
    const int pausedSteps = m_motion.animation ? (m_openingHeight + 1) / 2 : m_openingHeight;
    return std::min(m_motion.delay, LongestSubMenuOpening / std::max(1, pausedSteps));
}

void SidePanel::shut(SubMenu which) {
    FlatPanel* subMenu = m_entries[which].subMenu;
    subMenu->resize(subMenu->width(), 0);
    announceVisibleControlsChanged(m_panel);
}

void SidePanel::collapse() {
    stopOpening();
    // Called on every move of the mouse over the window: assistive technology hears only of a change.
    bool shutNow = false;
    for (const Entry& entry : m_entries) {
        shutNow = shutNow || entry.subMenu->height() != 0;
        entry.subMenu->resize(MenuWidth, 0);
    }
    if (shutNow)
        announceVisibleControlsChanged(m_panel);
}

void SidePanel::enter() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !m_panel->isAncestorOf(focused))
        m_focusBefore = focused;
    focusMainButton(0);
}

void SidePanel::focusMainButton(int index) {
    const int wrapped = (index + SubMenuCount) % SubMenuCount;
    m_entries[wrapped].button->setFocus(Qt::ShortcutFocusReason);
    open(static_cast<SubMenu>(wrapped));
}

void SidePanel::leave() {
    collapse();
    QWidget* back = m_focusBefore != nullptr ? m_focusBefore.data() : m_homeField;
    back->setFocus(Qt::ShortcutFocusReason);
}

bool SidePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && handleMouseMove(watched))
        return true;
    if (event->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QObject::eventFilter(watched, event);
}

// Mouse moves over the main buttons and the panel's own surface. A main button keeps its move, so
// that it does not reach the panel beneath and shut the sub-menu it has just opened.
bool SidePanel::handleMouseMove(QObject* watched) {
    if (watched == m_panel) {
        collapse();
        return true;
    }
    for (int index = 0; index < SubMenuCount; ++index) {
        if (watched == m_entries[index].button) {
            open(static_cast<SubMenu>(index));
            return true;
        }
    }
    return false;
}

// The arrow keys, Enter and Escape on a main button or a sub-menu button; true when the key was one
// of them.
bool SidePanel::handleKey(QObject* watched, int key) {
    for (int index = 0; index < SubMenuCount; ++index) {
        const Entry& entry = m_entries[index];
        if (watched == entry.button) {
            switch (key) {
            case Qt::Key_Up:
            case Qt::Key_Down:
                focusMainButton(index + (key == Qt::Key_Down ? 1 : -1));
                return true;
            case Qt::Key_Right:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                open(static_cast<SubMenu>(index));
                if (!subMenuButtons(entry.subMenu).isEmpty())
                    subMenuButtons(entry.subMenu).first()->setFocus(Qt::ShortcutFocusReason);
                return true;
            case Qt::Key_Escape:
                leave();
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
            leave();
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
