#include "platform/QtPlatform.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QWindow>

#include "platform/PagePrint.h"
#include "platform/ProgramFolder.h"
#include "platform/TerminationWatcher.h"
#include "platform/WindowDrag.h"

namespace {

const QString ProgramTitle = QStringLiteral("Vardel");

void showBox(QMessageBox::Icon icon, const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(icon, ProgramTitle, shown, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QtPlatform::QtPlatform() : m_regional(RegionalSettings::polishDefaults()) {}

QString QtPlatform::programFolder() const {
    return programFolderPath();
}

QString QtPlatform::programFolderProblem() const {
    return ::programFolderProblem(executableFolder());
}

QDate QtPlatform::today() const {
    return QDate::currentDate();
}

QTime QtPlatform::now() const {
    return QTime::currentTime();
}

void QtPlatform::showMessage(const QString& text) {
    showBox(QMessageBox::NoIcon, text);
}

void QtPlatform::showErrorBox(const QString& systemText) {
    showBox(QMessageBox::Critical, systemText);
}

std::optional<QString> QtPlatform::inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultText) {
    bool accepted = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                               QLineEdit::Normal, defaultText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

QUrl QtPlatform::shellAddress(const QString& target) {
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool isAddress =
        url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                          scheme == QLatin1String("mailto"));
    return isAddress ? url : QUrl::fromLocalFile(target);
}

bool QtPlatform::shellOpen(const QString& target) {
    return QDesktopServices::openUrl(shellAddress(target));
}

bool QtPlatform::startProgram(const QString& path) {
    return QProcess::startDetached(path, {});
}

void QtPlatform::beep() {
    QApplication::beep();
}

// A negative pause (a negative menu delay in the settings, for one) is no pause. A termination request
// ends a pause at once.
void QtPlatform::pause(int milliseconds) {
    constexpr int Slice = 20;
    for (int left = milliseconds; left > 0 && !TerminationWatcher::requestWaiting(); left -= Slice)
        QThread::msleep(static_cast<unsigned long>(std::min(left, Slice)));
}

bool QtPlatform::printWindow(QWidget* window, const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printWindowAtScreenSize(printer, *window);
    return true;
}

void QtPlatform::moveWindowWithMouse(QWidget* window) {
    QWidget* topLevel = window->window();
    QWindow* handle = topLevel->windowHandle();
    if (handle != nullptr && handle->startSystemMove())
        return;
    new MouseWindowMover(topLevel);
}

bool QtPlatform::askYesNo(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::Question, ProgramTitle, shown, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString QtPlatform::askSaveFileName(const QString& title, const QString& suggestedPath,
                                    const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}
