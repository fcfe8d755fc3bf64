#pragma once

#include <QColor>
#include <QDialog>

class WindowPlatform;

// The names of a window's four frame panels.
struct FrameNames {
    QString top;
    QString bottom;
    QString left;
    QString right;
};

// The frame panels' names of the windows added to the diary: topFrame, bottomFrame, leftFrame and
// rightFrame.
FrameNames standardFrameNames();
// The frame panels' names of the first windows, "Panel" and a number: Panel<top>, Panel<bottom>, ...
FrameNames panelFrameNames(int top, int bottom, int left, int right);

// What a framed window is before its controls: its object name and title, its client size, its
// background and the names of its frame panels.
struct FramedWindowLook {
    QString objectName;
    QString title;
    QSize clientSize;
    QColor background;
    FrameNames frameNames = standardFrameNames();
};

// A secondary window of the program: borderless, framed by four 3-pixel dark-blue panels, shown
// modally and centred over the main window at every showing, hidden (never destroyed) when closed,
// and dragged by its bare background or by the controls it names as drag handles.
//
// The window is created with the program, but its frame and controls are laid only before its first
// showing (or when something asks for them earlier), so that the start-up builds only the main window.
class FramedWindow : public QDialog {
public:
    // The opacity of the translucent windows, 230 of 255.
    static constexpr double TranslucentOpacity = 230.0 / 255.0;

    FramedWindow(WindowPlatform& platform, QWidget* mainWindow, QSize clientSize, const QColor& background,
                 const FrameNames& frameNames);
    // The window with its object name and title set as the look gives them.
    FramedWindow(WindowPlatform& platform, QWidget* mainWindow, const FramedWindowLook& look);

    // Lays the frame and the controls now, if they are not laid yet.
    void ensureControlsBuilt();
    bool controlsBuilt() const { return m_controlsBuilt; }

    void setVisible(bool visible) override;

protected:
    // Lays the window's controls at their places; called once. A window that lays them in its
    // constructor leaves this empty.
    virtual void createControls() {}
    // Fills the window's controls at every showing, before the window is centred and shown. A window
    // with nothing to fill leaves this empty.
    virtual void windowShow() {}

    // A left-button press on the handle starts dragging the window, as on the bare background. Gives
    // the handle back.
    template <class Handle> Handle* addDragHandle(Handle* handle) {
        handle->installEventFilter(this);
        return handle;
    }

    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    WindowPlatform& m_platform;

private:
    void createFrame();

    FrameNames m_frameNames;
    bool m_controlsBuilt = false;
};
