/*
 * Builds and drives the main window for the UI tests on a temporary folder and a fake platform.
 * The constructor lays the settings file; a test then lays its data files and sets the platform's
 * values, and only after that calls start(), which creates the windows and fills the raw pointers
 * from them. The other methods work through those pointers, so they need a start() first. The
 * folder and the platform outlive the windows, so files and recorded messages carry over a
 * restart().
 */
#include "ui/MainWindowHarness.h"

#include <stdexcept>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "support/TestFiles.h"

MainWindowHarness::MainWindowHarness() {
    // QFile::copy does not create folders, so the subfolder has to exist before the copy.
    QDir(folder.path()).mkpath(QStringLiteral("Ustawienia"));
    QFile::copy(QStringLiteral(VARDEL_DEFAULT_SETTINGS), settingsPath());
    // The copy takes over the permissions of its source; this makes it writable by the owner even
    // when the source is read-only.
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
}

TForm1& MainWindowHarness::start() {
    windows = std::make_unique<ProgramWindows>(platform);
    form = windows->Form1.get();
    planWindow = windows->UstawPlanLekcji.get();
    aboutWindow = windows->OProgramie.get();
    settingsWindow = windows->Ustawienia.get();
    printPreview = windows->drukuj_wpis.get();
    averagesWindow = windows->averagesWindow.get();
    upcomingTestsWindow = windows->upcomingTestsWindow.get();
    searchWindow = windows->searchWindow.get();
    exportWindow = windows->exportWindow.get();
    form->show();
    // Throwing stops the test here, before it sends clicks to a window that is not on the screen.
    if (!QTest::qWaitForWindowExposed(form))
        throw std::runtime_error("the main window was not shown");
    return *form;
}

void MainWindowHarness::prepareQuietStart() {
    writeFileBytes(diaryPath(), QByteArray());
    writeFileBytes(notesPath(), QByteArray());
    writeFileBytes(planPath(), planRecord());
}

void MainWindowHarness::restart() {
    // The old windows go first: the assignment in start() would destroy them only after the new
    // ones were built, and two sets would share the folder for a while. A form reference taken
    // before the restart is dead afterwards.
    windows.reset();
    start();
}

void MainWindowHarness::clickDay(QDate date) {
    clickCalendarDay(form->calendar().widget(), date);
}

void clickCalendarDay(QCalendarWidget* calendar, QDate date) {
    // The view has cells only for the page shown, so the page is turned before the search.
    calendar->setCurrentPage(date.year(), date.month());
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QAbstractItemModel* model = view->model();
    // The month's own day: the first cell with that number for the early days, the last for the late
    // ones, so that the neighbouring months' days are passed over.
    QModelIndex cell;
    // Row 0 and column 0 hold the weekday names and the week numbers; a week number could be
    // mistaken for a day.
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 1; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toInt() != date.day())
                continue;
            // For 29 March 2004 the grid begins with 23 February, so 29 is met first as 29
            // February and the later match replaces it. For 5 March the first match stays and 5
            // April, if shown, would be ignored.
            if (!cell.isValid() || date.day() > 14)
                cell = index;
        }
    }
    if (!cell.isValid())
        throw std::runtime_error("day not in the calendar");
    // Item views take mouse events on their viewport, and visualRect is in the viewport's
    // coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    if (calendar->selectedDate() != date)
        throw std::runtime_error("the calendar did not take the day");
}

QStringList MainWindowHarness::fieldTexts() const {
    QStringList texts{form->entryEditor().testField()->text(), form->entryEditor().quizFields()[0]->text(),
                      form->entryEditor().quizFields()[1]->text()};
    for (FlatEdit* edit : form->entryEditor().subjectFields())
        texts << edit->text();
    for (FlatEdit* edit : form->entryEditor().markFields())
        texts << edit->text();
    texts << form->entryEditor().noteField()->toPlainText();
    return texts;
}

void MainWindowHarness::fillEveryField(const QString& prefix) {
    int n = 0;
    // The flat edits have no meta-object of their own: findChildren<FlatEdit*> would also give Qt's
    // own line edits (the calendar's), so they are told apart by their C++ type.
    for (QLineEdit* line : form->findChildren<QLineEdit*>()) {
        auto* edit = dynamic_cast<FlatEdit*>(line);
        // The counter rises only for accepted edits, so the numbers run from 1 without gaps.
        if (edit != nullptr && edit->window() == form) // not the edits of the secondary windows
            edit->setText(prefix + QString::number(++n));
    }
    form->entryEditor().noteField()->setPlainText(prefix + QStringLiteral(" note"));
}

FlatPanel* MainWindowHarness::menu(const char* name) const {
    return form->findChild<FlatPanel*>(QLatin1String(name));
}

FlatButton* MainWindowHarness::button(const char* name) const {
    return form->findChild<FlatButton*>(QLatin1String(name));
}

void MainWindowHarness::hover(QWidget* control, QPoint at) {
    // sendEvent delivers at once, so the control has handled the move when hover() returns, and
    // the event may live on the stack.
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}
