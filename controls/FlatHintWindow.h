#pragma once

#include <QWidget>

// The window of one hint: blue text on a sky-blue body whose arrow points up at the mouse.
class FlatHintWindow : public QWidget {
public:
    FlatHintWindow();

    // Shows the text with the arrow's tip just below the mouse position.
    void showHint(const QString& text, const QPoint& mousePosition);
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect bodyRect() const;

    QString m_text;
};
