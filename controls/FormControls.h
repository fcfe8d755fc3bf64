#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <initializer_list>

#include <QPushButton>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatStyle.h"

class FlatPanel;
class WindowPlatform;
class QLabel;
class QWidget;

// Small builders for the controls every window places at fixed pixel positions.

// A transparent caption in the program's font.
QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, int x, int y,
                  bool bold = false, const QColor& color = FlatStyle::TextBlue);
// A picture from the program's resources at its own size, decoded when it is first shown.
QLabel* makePicture(const QString& name, const QString& resource, QWidget* parent, int x, int y);
FlatPanel* makePanel(const QString& name, const QColor& color, QWidget* parent, const QRect& place);
// Lets every flat edit and memo of the window tell a refused character through the platform's beep.
void beepRefusalsThrough(WindowPlatform& platform, QWidget* window);

// Where a button's hint is shown: as a tooltip, or only as a status tip where the window shows no
// hints for its own controls; or as a tooltip that is also the button's accessible description, which
// a screen reader reads after its name.
enum class HintAs { ToolTip, StatusTip, ToolTipAndDescription };

// A flat button in the secondary windows' colours at its place, with its hint.
FlatButton* makeWindowButton(const char* name, const QString& caption, const QString& hint,
                             const QRect& place, QWidget* parent, HintAs hintAs);

// One button of a window's row: the member it is kept in, its name, caption, hint, place and handler.
template <typename Window> struct WindowButton {
    FlatButton** button;
    const char* name;
    QString caption;
    QString hint;
    QRect place;
    void (Window::*click)();
};

// Makes a window's buttons in the order given (their tab order) and connects each to its handler.
template <typename Window>
void makeWindowButtons(Window* window, std::initializer_list<WindowButton<Window>> buttons,
                       HintAs hintAs = HintAs::ToolTip) {
    for (const WindowButton<Window>& item : buttons) {
        FlatButton* button = makeWindowButton(item.name, item.caption, item.hint, item.place, window, hintAs);
        QObject::connect(button, &QPushButton::clicked, window, item.click);
        *item.button = button;
    }
}

// A timer of the window, named `name`, that fires every `interval` milliseconds into the handler and
// runs from now.
template <typename Window>
QTimer* makeRunningTimer(const QString& name, int interval, Window* window, void (Window::*tick)()) {
    auto* timer = new QTimer(window);
    timer->setObjectName(name);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, window, tick);
    timer->start();
    return timer;
}
