#include "platform/PagePrint.h"

#include <vector>

#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include "platform/FileError.h"

namespace {

constexpr double ScreenDotsPerInch = 96.0;

// While it lives, the window looks as it should on paper: the box with the focus gives it up to
// the window, as when a dialog comes up over it, so that it draws no cursor, and no box shows a
// selection. Both are given back as they were.
class PaperLook {
public:
    explicit PaperLook(QWidget& window) {
        QWidget* focused = window.focusWidget();
        if (focused != nullptr && focused != &window && focused->hasFocus()) {
            m_focused = focused;
            // Leaving for another window keeps a box's selection, as a dialog coming up does.
            window.setFocus(Qt::ActiveWindowFocusReason);
        }
        for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
            if (!edit->hasSelectedText())
                continue;
            const int start = edit->selectionStart();
            const int length = edit->selectionLength();
            const bool cursorAtStart = edit->cursorPosition() == start;
            m_selections.push_back(
                {edit, cursorAtStart ? start + length : start, cursorAtStart ? -length : length});
            edit->deselect();
        }
    }
    ~PaperLook() {
        for (const Selection& selection : m_selections)
            if (selection.edit)
                selection.edit->setSelection(selection.anchor, selection.length);
        if (m_focused)
            m_focused->setFocus(Qt::ActiveWindowFocusReason);
    }
    PaperLook(const PaperLook&) = delete;
    PaperLook& operator=(const PaperLook&) = delete;

private:
    struct Selection {
        QPointer<QLineEdit> edit;
        int anchor;
        int length; // negative when the cursor stood at the selection's start
    };
    QPointer<QWidget> m_focused;
    std::vector<Selection> m_selections;
};

} // namespace

QSize printedSize(QSize screenPixels, int dotsPerInchX, int dotsPerInchY) {
    return {qRound(screenPixels.width() * dotsPerInchX / ScreenDotsPerInch),
            qRound(screenPixels.height() * dotsPerInchY / ScreenDotsPerInch)};
}

void paintWindowPage(QPainter& painter, QWidget& window) {
    const PaperLook look(window);
    // Rendered straight onto a printer, a widget is drawn into a picture first. Recorded as drawing
    // commands and played back, its texts stay texts and its lines lines, at any scale.
    QPicture drawing;
    QPainter recorder(&drawing);
    window.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    recorder.end();
    painter.fillRect(QRect(QPoint(0, 0), window.size()), window.palette().color(QPalette::Window));
    // A picture plays itself back enlarged by the device's resolution over its own; the painter
    // already has the scale it needs.
    painter.save();
    painter.scale(double(drawing.logicalDpiX()) / painter.device()->logicalDpiX(),
                  double(drawing.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(QPoint(0, 0), drawing);
    painter.restore();
}

void printWindowAtScreenSize(QPrinter& printer, QWidget& window) {
    printer.setFullPage(false); // the painter's origin is the printable area's top left corner
    QPainter painter;
    if (!painter.begin(&printer))
        throw FileError(QStringLiteral("Printing failed: the printer could not be opened."));
    const QSize pixels = window.size();
    const QSize dots = printedSize(pixels, printer.logicalDpiX(), printer.logicalDpiY());
    painter.scale(double(dots.width()) / pixels.width(), double(dots.height()) / pixels.height());
    paintWindowPage(painter, window);
    if (!painter.end())
        throw FileError(QStringLiteral("Printing failed: the page could not be finished."));
}
