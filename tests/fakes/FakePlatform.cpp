#include "fakes/FakePlatform.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "platform/PagePrint.h"

FakePlatform::FakePlatform(const QString& folder)
    : folder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) {}

std::optional<QString> FakePlatform::inputBox(const QString& caption, const QString& prompt,
                                              const QString& defaultText) {
    inputPrompts << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + defaultText;
    observe();
    if (inputAnswers.empty())
        return std::nullopt;
    const QString answer = inputAnswers.front().value_or(QString());
    const bool cancelled = !inputAnswers.front().has_value();
    inputAnswers.pop_front();
    if (cancelled)
        return std::nullopt;
    return answer;
}

bool FakePlatform::shellOpen(const QString& target) {
    opened << target;
    observe();
    return true;
}

bool FakePlatform::startProgram(const QString& path) {
    started << path;
    observe();
    return true;
}

bool FakePlatform::printWindow(QWidget* window, const QString& documentName) {
    printedWindows << window;
    QImage page(window->size(), QImage::Format_RGB32);
    QPainter painter(&page);
    paintWindowPage(painter, *window);
    painter.end();
    printedImages << page;
    observe();
    if (printPdfPath.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printPdfPath);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(documentName);
    printWindowAtScreenSize(printer, *window);
    printedDocuments << documentName;
    return true;
}

bool FakePlatform::askYesNo(const QString& text) {
    questions << text;
    if (onQuestion)
        onQuestion(text);
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

QString FakePlatform::askSaveFileName(const QString& title, const QString& suggestedPath,
                                      const QString& filter) {
    saveDialogs.append({title, suggestedPath, filter});
    observe();
    if (saveAnswers.empty())
        return QString();
    const QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}
