// Saves PNGs of the windows that the main window opens, drawn from their controls, for
// scripts/screenshot: the print preview of a full entry, its printed page as a PDF, and both pages of
// the About window. Usage: window_screenshots <output folder>.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatStyle.h"
#include "fakes/FakePlatform.h"
#include "forms/about/Unit3.h"
#include "forms/main/Unit1.h"
#include "forms/plan/Unit2.h"
#include "forms/print/Unit9.h"

// Walks the program's real windows without a main event loop: a zero timer is queued first, then a
// click handler opens a window, and the timer's lambda saves the pictures and closes that window.
// Returns 2 when no output folder is given and 1 when saving a picture or printing fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(FlatStyle::programFont());
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));

    // Declared first so that it is destroyed last: the temporary folder goes only after the
    // platform and the windows that work in it.
    QTemporaryDir folder;
    FakePlatform platform(folder.path());
    TForm1 form(platform);
    // The windows live on this stack and form gets only their addresses. Being declared after
    // form, they are destroyed before it.
    TUstawPlanLekcji plan(platform, &form);
    form.UstawPlanLekcji = &plan;
    TOProgramie about(platform, &form);
    form.OProgramie = &about;
    Tdrukuj_wpis preview(platform, &form);
    form.drukuj_wpis = &preview;
    form.show();

    form.Combobox1->setText(QStringLiteral("Język polski – wypracowanie"));
    form.Combobox2->setText(QStringLiteral("Geografia"));
    form.Combobox3->setText(QStringLiteral("Źródła historyczne"));
    const char* subjects[] = {"Matematyka", "Język polski",        "Historia", "Biologia", "Fizyka",
                              "Chemia",     "Wychowanie fizyczne", "Muzyka"};
    const char* marks[] = {"5 4+", "3", "6", "4-", "", "5 5", "bz", "2+ 3"};
    for (int row = 0; row < 8; ++row) {
        form.SubjectEdits[row]->setText(QString::fromUtf8(subjects[row]));
        form.MarkEdits[row]->setText(QString::fromUtf8(marks[row]));
    }
    // Longer than the note's label shows: wrapped at its width and cut below.
    form.RichEdit1->setWindowsText(QStringLiteral(
        "Przynieść zeszyt do ćwiczeń, cyrkiel i kredki; zapytać panią o kółko przyrodnicze.\r\n"
        "- lektura\r\n- wiersz\r\n- bloki\r\n- farby\r\n- zgoda\r\n- składka\r\n- dyktando\r\n"
        "- strój\r\n- plan\r\n- klucz\r\n- bilet\r\n- kapcie\r\n- ołówek\r\n- gumka"));

    bool ok = true;
    // Has to be queued before the click below. app.exec() is never called, so this can run only in
    // an event loop that runs inside that call.
    QTimer::singleShot(0, [&] {
        ok = ok && preview.grab().save(out.filePath(QStringLiteral("print-preview.png")));
        // Set before the print button is pressed, so that the printed page goes to this file.
        platform.printPdfPath = out.filePath(QStringLiteral("print-preview-page.pdf"));
        preview.FlatSpeedButton2Click();
        preview.close();
    });
    form.FlatButton2Click();

    // Same order as for the preview: the lambda saves the first page, switches to the sign-up
    // page, fills it in and closes the window.
    QTimer::singleShot(0, [&] {
        ok = ok && about.grab().save(out.filePath(QStringLiteral("about-program.png")));
        about.FlatButton4Click();
        about.FlatEdit1->setText(QStringLiteral("Zofia Żółtowska"));
        about.FlatEdit2->setText(QStringLiteral("13"));
        about.FlatEdit3->setText(QStringLiteral("zosia@example.org"));
        ok = ok && about.grab().save(out.filePath(QStringLiteral("about-rejestracja.png")));
        about.close();
    });
    form.Oprogramie1Click();
    return ok && platform.errors.isEmpty() ? 0 : 1;
}
