#pragma once

#include <QPushButton>

// A push button in the flat style: thin blue border, white face that turns sky blue under the mouse.
class FlatButton : public QPushButton {
public:
    FlatButton(const QString& name, const QString& caption, QWidget* parent);
};
