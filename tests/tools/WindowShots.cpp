// Saves pictures of the program's secondary windows, filled with sample data, for scripts/screenshot:
// windows that the pupil reaches through several steps are drawn here directly, exactly as the
// program builds them. Also prints the lesson plan and an entry into PDF files through the program's
// page placement.

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatStyle.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

const char* const SampleWeek[5][8] = {
    {"Język polski", "Matematyka", "Historia", "Biologia", "Wychowanie fizyczne", "Religia", "", ""},
    {"Matematyka", "Fizyka", "Język angielski", "Geografia", "Plastyka", "Godz. wychowawcza", "", ""},
    {"Chemia", "Język polski", "Język polski", "Informatyka", "Muzyka", "Wychowanie fizyczne", "Technika",
     ""},
    {"Język angielski", "Matematyka", "Biologia", "Historia", "Fizyka", "", "", ""},
    {"Geografia", "Język polski", "Matematyka", "Chemia", "Wychowanie fizyczne", "Język niemiecki", "", ""},
};

QByteArray samplePlan() {
    QList<std::pair<int, QString>> subjects;
    for (int day = 0; day < 5; ++day)
        for (int lesson = 1; lesson <= 8; ++lesson)
            subjects.append(
                {TLessonPlan::slotOf(day, lesson), QString::fromUtf8(SampleWeek[day][lesson - 1])});
    return planRecord(subjects);
}

// A full entry with Polish letters and a note longer than the preview's note label shows.
void fillSampleEntry(TForm1& form) {
    form.Combobox1->setText(QStringLiteral("Język polski – wypracowanie"));
    form.Combobox2->setText(QStringLiteral("Geografia"));
    form.Combobox3->setText(QStringLiteral("Źródła historyczne"));
    const char* const marks[] = {"5 4+", "3", "6", "4-", "", "5 5", "bz", "2+ 3"};
    for (int row = 0; row < 8; ++row) {
        form.SubjectEdits[row]->setText(
            QString::fromUtf8(SampleWeek[2][row][0] ? SampleWeek[2][row] : "Religia"));
        form.MarkEdits[row]->setText(QString::fromUtf8(marks[row]));
    }
    form.RichEdit1->setWindowsText(QStringLiteral(
        "Przynieść zeszyt do ćwiczeń, cyrkiel i kredki; zapytać panią o kółko przyrodnicze.\r\n"
        "- lektura\r\n- wiersz\r\n- bloki\r\n- farby\r\n- zgoda\r\n- składka\r\n- dyktando\r\n"
        "- strój\r\n- plan\r\n- klucz\r\n- bilet\r\n- kapcie\r\n- ołówek\r\n- gumka"));
}

bool save(QWidget& window, const QDir& out, const char* name) {
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(out.filePath(QString::fromLatin1(name)));
    window.hide();
    std::printf("%s %s\n", saved ? "saved" : "FAILED", name);
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(FlatStyle::programFont());
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    MainWindowHarness h;
    writeFileBytes(h.diaryPath(), QByteArray());
    writeFileBytes(h.planPath(), samplePlan());
    h.start();

    bool ok = save(*h.planWindow, out, "plan-window.png");
    h.platform.printPdfPath = out.filePath(QStringLiteral("plan-print.pdf"));
    h.planWindow->FlatButton4Click();
    ok = ok && h.platform.errors.isEmpty() && !h.platform.printedDocuments.isEmpty();
    std::printf("%s plan-print.pdf\n", ok ? "saved" : "FAILED");

    fillSampleEntry(*h.form);
    ok = save(*h.printPreview, out, "print-preview.png") && ok;
    h.printPreview->show();
    h.platform.printPdfPath = out.filePath(QStringLiteral("print-preview-page.pdf"));
    h.platform.printedDocuments.clear();
    h.printPreview->FlatSpeedButton2Click();
    h.printPreview->hide();
    const bool printed = h.platform.errors.isEmpty() && !h.platform.printedDocuments.isEmpty();
    std::printf("%s print-preview-page.pdf\n", printed ? "saved" : "FAILED");
    ok = ok && printed;

    ok = save(*h.aboutWindow, out, "about-program.png") && ok;
    TOProgramie& about = *h.aboutWindow;
    about.show();
    about.FlatButton4Click();
    about.FlatEdit1->setText(QStringLiteral("Zofia Żółtowska"));
    about.FlatEdit2->setText(QStringLiteral("13"));
    about.FlatEdit3->setText(QStringLiteral("zosia@example.org"));
    QApplication::processEvents();
    const bool signUp = about.grab().save(out.filePath(QStringLiteral("about-rejestracja.png")));
    about.hide();
    std::printf("%s about-rejestracja.png\n", signUp ? "saved" : "FAILED");
    ok = ok && signUp;
    return ok ? 0 : 1;
}
