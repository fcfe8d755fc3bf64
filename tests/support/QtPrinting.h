#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

// Readable failure messages for Qt's strings in GoogleTest, and the printed pages' texts and
// pictures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *out << (i > 0 ? ", \"" : "\"") << texts[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << "bytes[" << bytes.size() << "] " << bytes.toHex(' ').left(200).toStdString();
}

// Printed pages, as the PDF printer of the fake platform leaves them.
namespace PrintedPage {

// The text of a PDF file as pdftotext reads it, every run of white space made one space; empty when
// the file cannot be read.
inline QString text(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// The pixel sizes of the pictures a PDF file holds, as pdfimages lists them; empty when it cannot be
// read.
inline QList<QSize> imageSizes(const QString& pdf) {
    QProcess lister;
    lister.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!lister.waitForFinished(30000) || lister.exitCode() != 0)
        return {};
    QList<QSize> sizes;
    const QStringList lines = QString::fromUtf8(lister.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) { // two heading lines
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 4 && columns[2] == QLatin1String("image"))
            sizes << QSize(columns[3].toInt(), columns[4].toInt());
    }
    return sizes;
}

// The first page of a PDF file drawn at the given dots per inch; a null image when it cannot be.
inline QImage render(const QString& pdf, int dotsPerInch, const QString& pngBase) {
    QProcess renderer;
    renderer.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), pdf, pngBase});
    if (!renderer.waitForFinished(60000) || renderer.exitCode() != 0)
        return QImage();
    return QImage(pngBase + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that is not white paper.
inline QRect inkBounds(const QImage& page) {
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qRed(row[x]) < 246 || qGreen(row[x]) < 246 || qBlue(row[x]) < 246) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// How steep the edges of the letters in a region are: the steps of grey between horizontal
// neighbours, averaged with each step weighted by itself. Letters drawn at the page's resolution go
// from paper to ink in one or two big steps; letters of a small picture scaled up fade in over
// several smaller ones, which count for little.
inline double edgeSteepness(const QImage& image, const QRect& region) {
    double steps = 0;
    double squares = 0;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x < inside.right(); ++x) {
            const double step = std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y)));
            steps += step;
            squares += step * step;
        }
    return steps > 0 ? squares / steps : 0.0;
}

// The pixels of a region darker than mid grey.
inline int darkPixels(const QImage& image, const QRect& region) {
    int dark = 0;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return dark;
}

// A control drawn by Qt straight into a picture of the given dots per inch, on white, at the same
// physical size as on a 96-dpi screen: the sharpest the control's text can be at that resolution.
inline QImage drawnAt(QWidget& control, int dotsPerInch) {
    const double scale = dotsPerInch / 96.0;
    QImage picture((QSizeF(control.size()) * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    control.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return picture;
}

// Expects the control on the page (drawn at the given dots per inch, the window's ink beginning at the
// top left of `window`) where it stands in the window, its letters as sharp as Qt draws them straight
// at the page's resolution (drawnAt), not a screen picture scaled up. `what` names it in the messages.
inline void expectAsSharpAsDrawn(const QImage& page, const QRect& window, QWidget& control, int dotsPerInch,
                                 const char* what) {
    const double scale = dotsPerInch / 96.0;
    const QPoint inWindow = control.mapTo(control.window(), QPoint(0, 0));
    const QRect onPage(window.topLeft() + (QPointF(inWindow) * scale).toPoint(),
                       (QSizeF(control.size()) * scale).toSize());
    const QImage reference = drawnAt(control, dotsPerInch);
    ASSERT_GT(darkPixels(reference, reference.rect()), 100);
    EXPECT_GT(darkPixels(page, onPage), darkPixels(reference, reference.rect()) / 2)
        << what << " is not where it stands in the window";
    const double printed = edgeSteepness(page, onPage);
    const double drawn = edgeSteepness(reference, reference.rect());
    EXPECT_GE(printed, drawn * 0.9) << "printed " << printed << ", drawn at " << dotsPerInch << " dpi "
                                    << drawn;
}

} // namespace PrintedPage
