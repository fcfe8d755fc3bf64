#pragma once

#include <QObject>
#include <QPoint>

class WindowPlatform;
class QWidget;

// The frame-drag step of every borderless window: pressing the left button on the title picture
// (or a window's background) lets the user move the window until the button is released. Any other
// button does nothing.
void BeginWindowDrag(WindowPlatform& platform, QWidget* window, Qt::MouseButton button);

// Moves a window after the mouse until the left button is released; used where the window system
// refuses to move the window itself (no window manager, for one).
class MouseWindowMover : public QObject {
public:
    explicit MouseWindowMover(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QPoint m_grabOffset;
};
