// Saves pictures of the program's secondary windows, filled with sample data, for scripts/screenshot:
// windows that the pupil reaches through several steps are drawn here directly, exactly as the
// program builds them. Also prints the lesson plan into a PDF file through the program's page
// placement.

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "controls/FlatEdit.h"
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
    return ok ? 0 : 1;
}
