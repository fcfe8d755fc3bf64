#include "forms/print/Unit9.h"

#include <QImage>
#include <QLabel>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatSpeedButton.h"
#include "forms/main/Unit1.h"
#include "platform/ErrorBoundary.h"
#include "platform/Platform.h"

namespace {

void setValue(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace

Tdrukuj_wpis::Tdrukuj_wpis(Platform& platform, TForm1* mainWindow)
    : FramedWindow(platform, mainWindow, {500, 465}, FlatStyle::SkyBlue,
                   {QStringLiteral("Panel8"), QStringLiteral("Panel9"), QStringLiteral("Panel7"),
                    QStringLiteral("Panel6")}),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("drukuj_wpis"));
    setWindowTitle(QStringLiteral("Drukuj wpis"));
}

void Tdrukuj_wpis::createControls() {
    buildPaper();
    buildButtons();
}

void Tdrukuj_wpis::showEvent(QShowEvent* event) {
    FormShow();
    FramedWindow::showEvent(event);
}

void Tdrukuj_wpis::FormShow() {
    const TForm1& form = *m_mainWindow;
    setValue(data_lbl, form.Label8->text());
    setValue(spr_lbl, form.Combobox1->text());
    setValue(kartk1_lbl, form.Combobox2->text());
    setValue(kartk2_lbl, form.Combobox3->text());
    for (int row = 0; row < 8; ++row) {
        setValue(SubjectLabels[row], form.SubjectEdits[row]->text());
        setValue(MarkLabels[row], form.MarkEdits[row]->text());
    }
    inne_lbl->setText(form.RichEdit1->text()); // fixed size: wrapped, and cut below
}

QImage Tdrukuj_wpis::clientAreaImage() {
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

// The buttons are hidden while the page is drawn, and come back however printing ends.
void Tdrukuj_wpis::FlatSpeedButton2Click() {
    setButtonsVisible(false);
    runGuarded(m_platform, [this] { m_platform.printImage(clientAreaImage(), windowTitle()); });
    setButtonsVisible(true);
}

void Tdrukuj_wpis::FlatSpeedButton1Click() {
    close();
}

void Tdrukuj_wpis::setButtonsVisible(bool visible) {
    FlatSpeedButton1->setVisible(visible);
    FlatSpeedButton2->setVisible(visible);
}
