#pragma once

#include <QObject>

// The program's hint window: sky-blue background, blue text, shown for the hint hide pause. Hints
// of every widget of the application go through it, and it can switch them all off.
class FlatHint : public QObject {
public:
    explicit FlatHint(QObject* parent);

    void setHintHidePause(int milliseconds) { m_hidePause = milliseconds; }
    int hintHidePause() const { return m_hidePause; }
    void setHintsShown(bool shown) { m_shown = shown; }
    bool hintsShown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_hidePause = 2500;
    bool m_shown = true;
};
