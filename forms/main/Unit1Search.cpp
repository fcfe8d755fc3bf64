// The search for the nearest test, with its progress bar in the right-hand panel.

#include "controls/FlatButton.h"
#include "controls/FlatPanel.h"
#include "controls/FlatProgressBar.h"
#include "controls/FlatStyle.h"
#include "diary/NearestTest.h"
#include "forms/main/Unit1.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

void TForm1::buildNearestTestSearch() {
    // Never seen: the side menu's "Najbliższy sprawdzian" runs its handler.
    FlatButton4 =
        new FlatButton(QStringLiteral("FlatButton4"), QStringLiteral("Najbliższy sprawdzian"), this);
    FlatButton4->setGeometry(0, 0, 0, 0);
    FlatButton4->hide();
    connect(FlatButton4, &QPushButton::clicked, this,
            [this] { runGuarded(m_platform, [this] { FlatButton4Click(); }); });

    postep = new FlatProgressBar(QStringLiteral("postep"), FlatStyle::TitleBlue, ppanel);
    postep->setGeometry(1, 344, 111, 16);
    postep->setRange(0, 100);
    postep->setValue(0);
    postep->hide();
}

// Walks the 400 days after today; the bar moves on by one every fourth day and is painted at once,
// since the walk does not return to the event loop. It stays up, at the place the walk reached,
// until the report has been read.
void TForm1::FlatButton4Click() {
    postep->setValue(0);
    postep->show();
    const NearestTest::Result found =
        NearestTest::find(DiaryTable, m_platform.today(), m_platform.regionalSettings(), [this](int step) {
            if (step % 4 == 0) {
                postep->setValue(postep->value() + 1);
                postep->repaint();
            }
        });
    if (found.slot != 0)
        m_platform.showMessage(NearestTest::report(DiaryTable.slot(found.slot)));
    else
        m_platform.showMessage(QStringLiteral("Nie znaleziono sprawdzianów !"));
    postep->hide();
}
