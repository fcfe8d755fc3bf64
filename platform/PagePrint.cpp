#include "platform/PagePrint.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "platform/FileError.h"

namespace {

constexpr double ScreenDotsPerInch = 96.0;

} // namespace

QSize printedSize(QSize screenPixels, int dotsPerInchX, int dotsPerInchY) {
    return {qRound(screenPixels.width() * dotsPerInchX / ScreenDotsPerInch),
            qRound(screenPixels.height() * dotsPerInchY / ScreenDotsPerInch)};
}

void printAtScreenSize(QPrinter& printer, const QImage& picture) {
    printer.setFullPage(false); // the painter's origin is the printable area's top left corner
    QPainter painter;
    if (!painter.begin(&printer))
        throw FileError(QStringLiteral("Printing failed: the printer could not be opened."));
    const QSize size = printedSize(picture.size(), printer.logicalDpiX(), printer.logicalDpiY());
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    if (!painter.end())
        throw FileError(QStringLiteral("Printing failed: the page could not be finished."));
}
