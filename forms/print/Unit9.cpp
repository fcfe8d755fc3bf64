#include "forms/print/Unit9.h"

#include <QLabel>

#include "controls/FlatPicture.h"
#include "controls/FlatSpeedButton.h"
#include "controls/FlatStyle.h"
#include "forms/DiaryScreen.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

namespace {

void setValue(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace

Tdrukuj_wpis::Tdrukuj_wpis(WindowPlatform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screenWindowOf(screen),
                   {QStringLiteral("drukuj_wpis"), QStringLiteral("Drukuj wpis"), QSize(500, 465),
                    FlatStyle::SkyBlue, panelFrameNames(8, 9, 7, 6)}),
      m_screen(screen) {}

void Tdrukuj_wpis::createControls() {
    buildPaper();
    buildButtons();
}

void Tdrukuj_wpis::FormShow() {
    const ShownEntry entry = m_screen->shownEntry();
    setValue(data_lbl, entry.date);
    setValue(spr_lbl, entry.test);
    setValue(kartk1_lbl, entry.quiz1);
    setValue(kartk2_lbl, entry.quiz2);
    for (int row = 0; row < 8; ++row) {
        setValue(SubjectLabels[row], entry.subjects[row]);
        setValue(MarkLabels[row], entry.marks[row]);
    }
    inne_lbl->setText(entry.note); // fixed size: wrapped, and cut below
}

// The buttons stay on screen throughout, while the print dialog is up and whether the pupil prints
// or cancels; only the page leaves them out (see buildButtons).
void Tdrukuj_wpis::FlatSpeedButton2Click() {
    runGuarded(m_platform, [this] {
        const FlatPicture::SharpestWhile sharpPictures(this);
        m_platform.printWindow(this, windowTitle());
    });
}

void Tdrukuj_wpis::FlatSpeedButton1Click() {
    close();
}
