#include "ui/MainWindowHarness.h"

#include <stdexcept>

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTest>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "support/TestFiles.h"

MainWindowHarness::MainWindowHarness() {
    QDir(folder.path()).mkpath(QStringLiteral("Ustawienia"));
    QFile::copy(QStringLiteral(VARDEL_DEFAULT_SETTINGS), settingsPath());
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
}

TForm1& MainWindowHarness::start() {
    form = std::make_unique<TForm1>(platform);
    planWindow = std::make_unique<TUstawPlanLekcji>(platform, form.get());
    form->UstawPlanLekcji = planWindow.get();
    aboutWindow = std::make_unique<TOProgramie>(platform, form.get());
    form->OProgramie = aboutWindow.get();
    settingsWindow = std::make_unique<TUstawienia>(platform, form.get());
    form->Ustawienia = settingsWindow.get();
    printPreview = std::make_unique<Tdrukuj_wpis>(platform, form.get());
    form->drukuj_wpis = printPreview.get();
    averagesWindow = std::make_unique<TSrednieOcen>(platform, form.get());
    form->SrednieOcen = averagesWindow.get();
    testsWindow = std::make_unique<TSprawdziany>(platform, form.get());
    form->Sprawdziany = testsWindow.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        throw std::runtime_error("the main window was not shown");
    return *form;
}

void MainWindowHarness::prepareQuietStart() {
    writeFileBytes(diaryPath(), QByteArray());
    writeFileBytes(notesPath(), QByteArray());
    writeFileBytes(planPath(), planRecord());
}

void MainWindowHarness::restart() {
    testsWindow.reset();
    averagesWindow.reset();
    printPreview.reset();
    settingsWindow.reset();
    aboutWindow.reset();
    planWindow.reset();
    form.reset();
    start();
}

void MainWindowHarness::clickDay(QDate date) {
    QCalendarWidget* calendar = form->Kalendarz;
    calendar->setCurrentPage(date.year(), date.month());
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QAbstractItemModel* model = view->model();
    // The month's own day: the first cell with that number for the early days, the last for the late
    // ones, so that the neighbouring months' days are passed over.
    QModelIndex cell;
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 1; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toInt() != date.day())
                continue;
            if (!cell.isValid() || date.day() > 14)
                cell = index;
        }
    }
    if (!cell.isValid())
        throw std::runtime_error("day not in the calendar");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    if (calendar->selectedDate() != date)
        throw std::runtime_error("the calendar did not take the day");
}

QStringList MainWindowHarness::fieldTexts() const {
    QStringList texts{form->Combobox1->text(), form->Combobox2->text(), form->Combobox3->text()};
    for (FlatEdit* edit : form->SubjectEdits)
        texts << edit->text();
    for (FlatEdit* edit : form->MarkEdits)
        texts << edit->text();
    texts << form->RichEdit1->toPlainText();
    return texts;
}

void MainWindowHarness::fillEveryField(const QString& prefix) {
    int n = 0;
    for (FlatEdit* edit : form->findChildren<FlatEdit*>())
        if (edit->window() == form.get()) // not the edits of the secondary windows
            edit->setText(prefix + QString::number(++n));
    form->RichEdit1->setPlainText(prefix + QStringLiteral(" note"));
}
