/*
 * Lays a secondary window's frame and controls on demand and runs each of its showings. The first
 * setVisible(true) builds the frame, then the derived window's controls, then connects their
 * beeps; showEvent then fills the controls and centres the window. Presses on the bare background
 * reach mousePressEvent and those on drag handles reach eventFilter, and both hand the button to
 * BeginWindowDrag.
 */
#include "controls/FramedWindow.h"

#include <QMouseEvent>

#include "controls/AccessibleTree.h"
#include "controls/FlatPanel.h"
#include "controls/FlatStyle.h"
#include "controls/FormControls.h"
#include "platform/WindowDrag.h"

namespace {

constexpr int FrameWidth = 3;

} // namespace

FrameNames standardFrameNames() {
    return {QStringLiteral("topFrame"), QStringLiteral("bottomFrame"), QStringLiteral("leftFrame"),
            QStringLiteral("rightFrame")};
}

FrameNames panelFrameNames(int top, int bottom, int left, int right) {
    const auto panel = [](int number) { return QStringLiteral("Panel%1").arg(number); };
    return {panel(top), panel(bottom), panel(left), panel(right)};
}

// The controls cannot be laid here: during this constructor a call to createControls would not
// reach the derived window's version.
FramedWindow::FramedWindow(WindowPlatform& platform, QWidget* mainWindow, QSize clientSize,
                           const QColor& background, const FrameNames& frameNames)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), m_platform(platform),
      m_frameNames(frameNames) {
    // createFrame reads this size only once, so the size must not change after the frame is laid.
    setFixedSize(clientSize);
    setFont(FlatStyle::programFont());
    QPalette colors = palette();
    colors.setColor(QPalette::Window, background);
    setPalette(colors);
    setAutoFillBackground(true);
    listOnlyVisibleControls(this);
}

FramedWindow::FramedWindow(WindowPlatform& platform, QWidget* mainWindow, const FramedWindowLook& look)
    : FramedWindow(platform, mainWindow, look.clientSize, look.background, look.frameNames) {
    setObjectName(look.objectName);
    setWindowTitle(look.title);
}

// The frame lies beneath every control, as if laid first.
void FramedWindow::createFrame() {
    const int width = this->width();
    const int height = this->height();
    // The top and bottom panels take the corners and the side panels fit between them: in a window
    // 300 high the sides start at y 3 and are 294 high.
    const QRect places[4] = {{0, 0, width, FrameWidth},
                             {0, height - FrameWidth, width, FrameWidth},
                             {0, FrameWidth, FrameWidth, height - 2 * FrameWidth},
                             {width - FrameWidth, FrameWidth, FrameWidth, height - 2 * FrameWidth}};
    const QString names[4] = {m_frameNames.top, m_frameNames.bottom, m_frameNames.left, m_frameNames.right};
    for (int side = 0; side < 4; ++side) {
        auto* panel = new FlatPanel(names[side], FlatStyle::FrameBlue, this);
        panel->setGeometry(places[side]);
        // Puts the panel beneath its siblings, including controls a derived constructor has
        // already laid.
        panel->lower();
    }
}

void FramedWindow::ensureControlsBuilt() {
    if (m_controlsBuilt)
        return;
    // Set before the building, so that a call made from within createControls returns at once
    // instead of laying everything twice.
    m_controlsBuilt = true;
    createFrame();
    createControls();
    // Comes last, as it finds only the edits and memos already made.
    beepRefusalsThrough(m_platform, this);
}

void FramedWindow::setVisible(bool visible) {
    if (visible)
        ensureControlsBuilt();
    QDialog::setVisible(visible);
}

void FramedWindow::showEvent(QShowEvent* event) {
    windowShow();
    if (const QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void FramedWindow::mousePressEvent(QMouseEvent* event) {
    BeginWindowDrag(m_platform, this, event->button());
}

bool FramedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        BeginWindowDrag(m_platform, this, static_cast<QMouseEvent*>(event)->button());
        // The press ends here, whichever button it was, so the handle itself never sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
