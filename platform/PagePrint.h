#pragma once

#include <QSize>

class QPainter;
class QPrinter;
class QWidget;

// The size in printer dots of a window that keeps its on-screen size (96 pixels an inch), each side
// rounded to the nearest whole dot.
QSize printedSize(QSize screenPixels, int dotsPerInchX, int dotsPerInchY);

// Draws the window's client area as it goes to paper, one unit of the painter for one screen pixel:
// the window's background colour, then every visible control at its place, as text, lines and
// pictures rather than as a picture of the screen. No box shows a text cursor or a selection
// meanwhile; focus and selections are given back afterwards.
void paintWindowPage(QPainter& painter, QWidget& window);

// Prints the window as one page: its top left corner at the top left corner of the printable area,
// at its on-screen size, drawn at the printer's own resolution. Throws FileError when the printer
// cannot be opened or the job fails.
void printWindowAtScreenSize(QPrinter& printer, QWidget& window);
