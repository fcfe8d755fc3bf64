#pragma once

#include <QColor>
#include <QPushButton>

// The colours of a flat button: its border, its face under the mouse or with the focus, its face
// while pressed, and its caption.
struct FlatButtonColors {
    QColor border;
    QColor focused;
    QColor pressed;
    QColor caption;

    // Thin blue border, white face that turns sky blue under the mouse.
    static FlatButtonColors standard();
};

// A push button in the flat style.
class FlatButton : public QPushButton {
public:
    FlatButton(const QString& name, const QString& caption, QWidget* parent,
               const FlatButtonColors& colors = FlatButtonColors::standard());
};
