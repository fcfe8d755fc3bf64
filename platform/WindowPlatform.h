#pragma once

#include "platform/Platform.h"

class QWidget;

// What the desktop gives the windows besides: the verbs that need a window. The windowless modes see
// only Platform; the windows are given this.
class WindowPlatform : public Platform {
public:
    // Shows the print dialog and prints the window's client area as one page, at its on-screen size
    // at the top left of the printable area, its controls drawn at the printer's own resolution;
    // false when the user cancels. Throws FileError when printing fails.
    virtual bool printWindow(QWidget* window, const QString& documentName) = 0;
    // Lets the user move a borderless window with the mouse until the button is released.
    virtual void moveWindowWithMouse(QWidget* window) = 0;
};
