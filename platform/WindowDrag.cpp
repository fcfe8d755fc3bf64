#include "platform/WindowDrag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include "platform/WindowPlatform.h"

void BeginWindowDrag(WindowPlatform& platform, QWidget* window, Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    platform.moveWindowWithMouse(window);
}

MouseWindowMover::MouseWindowMover(QWidget* window)
    : QObject(window), m_window(window), m_grabOffset(QCursor::pos() - window->pos()) {
    qApp->installEventFilter(this);
}

bool MouseWindowMover::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_window->move(mouse->globalPosition().toPoint() - m_grabOffset);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    return false;
}
