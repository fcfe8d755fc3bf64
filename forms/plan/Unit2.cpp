#include "forms/plan/Unit2.h"

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatPicture.h"
#include "platform/DataFiles.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

namespace {

const QString PlanFileMissingMessage =
    QStringLiteral("Plik plan.ekd jest ukryty lub \r\nnie został utworzony ! ");

} // namespace

TUstawPlanLekcji::TUstawPlanLekcji(WindowPlatform& platform, QWidget* mainWindow)
    : FramedWindow(platform, mainWindow,
                   {QStringLiteral("UstawPlanLekcji"), QStringLiteral("Ustaw Plan Lekcji"), QSize(737, 343),
                    FlatStyle::White, panelFrameNames(2, 3, 1, 6)}) {
    PlanFilePath = DataFiles::planPath(m_platform.programFolder());
    FormCreate();
}

void TUstawPlanLekcji::FormCreate() {
    if (!readPlanFile(PlanFilePath, Plan))
        m_platform.showMessage(PlanFileMissingMessage);
    if (controlsBuilt())
        showPlanInBoxes();
}

void TUstawPlanLekcji::createControls() {
    buildHeadings();
    buildBoxes();
    buildButtons();
    FlatButton1->setDefault(true); // Enter in a box stores the plan
    showPlanInBoxes();
}

void TUstawPlanLekcji::showPlanInBoxes() {
    for (int slot = 0; slot < TLessonPlan::SlotCount; ++slot)
        PlanEdits[slot]->setText(Plan.text(slot));
}

void TUstawPlanLekcji::windowShow() {
    setWindowOpacity(TranslucentOpacity);
}

void TUstawPlanLekcji::FlatButton1Click() {
    runGuarded(m_platform, [this] {
        for (int slot = 0; slot < TLessonPlan::SlotCount; ++slot)
            Plan.setText(slot, PlanEdits[slot]->text());
        writePlanFile(PlanFilePath, Plan);
        close();
    });
}

void TUstawPlanLekcji::FlatButton2Click() {
    close();
}

void TUstawPlanLekcji::FlatButton3Click() {
    for (FlatEdit* edit : PlanEdits)
        edit->clear();
}

// The buttons are hidden while the page is drawn, and come back however printing ends.
void TUstawPlanLekcji::FlatButton4Click() {
    setButtonsVisible(false);
    runGuarded(m_platform, [this] {
        const FlatPicture::SharpestWhile sharpPictures(this);
        m_platform.printWindow(this, windowTitle());
    });
    setButtonsVisible(true);
}

void TUstawPlanLekcji::setButtonsVisible(bool visible) {
    for (FlatButton* button : {FlatButton1, FlatButton2, FlatButton3, FlatButton4})
        button->setVisible(visible);
}
