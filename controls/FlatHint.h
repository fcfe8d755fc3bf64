#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QTimer>

class FlatHintWindow;
class QWidget;

// The program's hints: every widget's tool tip is shown in the flat hint window for the hint hide
// pause, or until the mouse leaves the widget or the user clicks or types. Hints can be switched off
// for the whole program.
class FlatHint : public QObject {
public:
    explicit FlatHint(QObject* parent);
    ~FlatHint() override;

    void setHintHidePause(int milliseconds) { m_hideTimer.setInterval(milliseconds); }
    int hintHidePause() const { return m_hideTimer.interval(); }
    void setHintsShown(bool shown);
    bool hintsShown() const { return m_shown; }

    // The hint on screen, if one is.
    const FlatHintWindow* visibleHint() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideHint();

    std::unique_ptr<FlatHintWindow> m_window;
    QPointer<QWidget> m_hintOwner;
    QTimer m_hideTimer;
    bool m_shown = true;
};
