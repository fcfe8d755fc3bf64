#pragma once

#include <vector>

#include <QRect>

class QWidget;

// A control by its object name and the place it must have, in its parent's coordinates.
struct ControlPlace {
    const char* name;
    QRect place;
};

// Expects every control named under the window at its place; a control the window lacks fails too.
void expectControlsAt(const QWidget& window, const std::vector<ControlPlace>& places);
