// The title line in the top bar, typing its five texts in turn one letter a tick.

#include <QTimer>

#include "controls/FormControls.h"
#include "controls/MakerInfo.h"
#include "controls/TitleLine.h"
#include "forms/main/Unit1.h"

void TForm1::buildTitleAnimation() {
    TitleTexts = {QStringLiteral("Vardel"), QStringLiteral("wersja 3.0"), AuthorCredit,
                  QStringLiteral("e-mail: ") + AdresEmail, AdresStrony};
    Timer2 = makeRunningTimer(QStringLiteral("Timer2"), 100, this, &TForm1::Timer2Timer);
}

// A text is typed one letter per 100 ms, stands whole for 2000 ms, then the caption goes empty for
// one tick and the next text begins. The first tick after start adds nothing.
void TForm1::Timer2Timer() {
    const QString& shownText = TitleTexts[static_cast<size_t>(TitleIndex - 1)];
    Napis->setComingText(shownText);
    if (Napis->text() != shownText) {
        if (TitleLetter > 0 && TitleLetter <= shownText.size()) {
            Napis->setText(Napis->text() + shownText.at(TitleLetter - 1));
            Napis->repaint();
        }
    } else {
        Napis->clear();
        ++TitleIndex;
        if (TitleIndex > 5)
            TitleIndex = 1;
    }
    const QString& currentText = TitleTexts[static_cast<size_t>(TitleIndex - 1)];
    if (currentText.size() == TitleLetter)
        TitleLetter = -1;
    ++TitleLetter;
    Timer2->setInterval(Napis->text().size() == currentText.size() ? 2000 : 100);
}
