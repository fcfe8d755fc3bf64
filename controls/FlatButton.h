#pragma once

#include <QColor>
#include <QPushButton>
#include <Qt>

// The colours of a flat button: its border, its face under the mouse or with the focus, its face
// while pressed, its caption, and its face at rest.
struct FlatButtonColors {
    QColor border;
    QColor focused;
    QColor pressed;
    QColor caption;
    QColor face = Qt::white;

    // Thin blue border, white face that turns sky blue under the mouse.
    static FlatButtonColors standard();
    // The buttons of the secondary windows: a lighter border, a pale face when focused or pressed.
    static FlatButtonColors secondaryWindow();
};

// A push button in the flat style.
class FlatButton : public QPushButton {
public:
    FlatButton(const QString& name, const QString& caption, QWidget* parent,
               const FlatButtonColors& colors = FlatButtonColors::standard());

    // A line of the box the button lies in, drawn over the button's face at its row `row`: the box's
    // edge where the button reaches it. None while `row` is outside the button.
    void setBoxEdgeRow(int row, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FlatButtonColors m_colors;
    int m_boxEdgeRow = -1;
    QColor m_boxEdgeColor;
};
