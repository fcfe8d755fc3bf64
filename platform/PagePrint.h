#pragma once

#include <QSize>

class QImage;
class QPrinter;

// The size in printer dots of a picture that keeps its on-screen size (96 pixels an inch), each side
// rounded to the nearest whole dot.
QSize printedSize(QSize screenPixels, int dotsPerInchX, int dotsPerInchY);

// Prints the picture as one page: its top left corner at the top left corner of the printable area,
// at its on-screen size. Throws FileError when the printer cannot be opened or the job fails.
void printAtScreenSize(QPrinter& printer, const QImage& picture);
