/*
 * Saves the diary to a file in one of three formats. The export buttons differ only in the kind
 * they pass to exportDiary, which asks for a path, gathers the days and the calendar extras, and
 * hands everything to DiaryExport::write. A FileError on the way turns into a message and ends the
 * export. The only choice kept between exports is the tick in the homework box.
 */
#include "forms/export/ExportWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatStyle.h"
#include "controls/FormControls.h"
#include "diary/DiaryStats.h"
#include "diary/Reminders.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "homework/HomeworkExport.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/WindowPlatform.h"

// The screen is not owned, and exportDiary uses it without a null check, so it has to be valid
// whenever an export button can be clicked.
ExportWindow::ExportWindow(WindowPlatform& platform, DiaryScreen* screen)
    : FramedWindow(
          platform, screenWindowOf(screen),
          {QStringLiteral("exportWindow"), QStringLiteral("Eksport"), QSize(330, 226), FlatStyle::White}),
      m_screen(screen) {}

void ExportWindow::createControls() {
    titleLabel = addDragHandle(makeLargeTitle(this));
    purposeLabel = makeLabel(QStringLiteral("purposeLabel"),
                             QStringLiteral("Zapisz dziennik w pliku dla innego programu:"), this, 14, 44);
    // Each row ties a button member to its object name, caption, hint, place and click handler.
    // The calendar button ends at 66 + 25 = 91 and the next one starts at 122; the homework box,
    // 17 high at 97, fills that gap.
    makeWindowButtons<ExportWindow>(
        this,
        {{&calendarButton,
          "calendarButton",
          QStringLiteral("Sprawdziany do kalendarza (.ics)"),
          QStringLiteral("Kliknij tu, aby zapisać sprawdziany i kartkówki w pliku, który przyjmie "
                         "kalendarz w telefonie lub komputerze"),
          {14, 66, 302, 25},
          &ExportWindow::calendarButtonClick},
         {&workbookButton,
          "workbookButton",
          QStringLiteral("Oceny i średnie do arkusza (.xlsx)"),
          QStringLiteral("Kliknij tu, aby zapisać każdą ocenę i średnie z przedmiotów w pliku, który "
                         "otworzy każdy arkusz kalkulacyjny; średnie to formuły, więc zmieniona waga "
                         "od razu je przelicza"),
          {14, 122, 302, 25},
          &ExportWindow::workbookButtonClick},
         {&sheetButton,
          "sheetButton",
          QStringLiteral("Oceny i średnie w pliku CSV (.csv)"),
          QStringLiteral("Kliknij tu, aby zapisać każdą ocenę i średnie z przedmiotów w pliku tekstowym "
                         "CSV (UTF-8, pola rozdzielone średnikami) dla innych programów"),
          {14, 154, 302, 25},
          &ExportWindow::sheetButtonClick},
         {&closeButton,
          "closeButton",
          QStringLiteral("Zamknij"),
          QStringLiteral("Zamyka to okno"),
          {234, 192, 82, 25},
          &ExportWindow::closeButtonClick}});
    homeworkBox =
        new FlatCheckBox(QStringLiteral("homeworkBox"), QStringLiteral("Dołącz zadania domowe"), this);
    homeworkBox->setGeometry(20, 97, 296, 17);
    homeworkBox->setBorderColor(FlatStyle::TitleBlue);
    homeworkBox->setToolTip(QStringLiteral("Plik kalendarza (.ics) będzie miał też zadania domowe, których "
                                           "jeszcze nie odrobiono, jako zadania do zrobienia"));
    homeworkBox->setAccessibleDescription(homeworkBox->toolTip());
    // Tab order follows creation by default, so the box, made after the buttons, would come last.
    // These two calls put it between the calendar and workbook buttons, as it stands on screen.
    setTabOrder(calendarButton, homeworkBox);
    setTabOrder(homeworkBox, workbookButton);
}

void ExportWindow::calendarButtonClick() {
    exportDiary(DiaryExport::Kind::TestsCalendar);
}

void ExportWindow::workbookButtonClick() {
    exportDiary(DiaryExport::Kind::MarksWorkbook);
}

void ExportWindow::sheetButtonClick() {
    exportDiary(DiaryExport::Kind::MarksSheet);
}

void ExportWindow::closeButtonClick() {
    close();
}

void ExportWindow::exportDiary(DiaryExport::Kind kind) {
    const bool calendar = kind == DiaryExport::Kind::TestsCalendar;
    const QString filter = calendar ? QStringLiteral("Kalendarz (*.ics)")
                           : kind == DiaryExport::Kind::MarksWorkbook
                               ? QStringLiteral("Arkusz Excel (*.xlsx)")
                               : QStringLiteral("Plik CSV (*.csv)");
    const QString path = m_platform.askSaveFileName(
        calendar ? QStringLiteral("Zapisz sprawdziany do kalendarza")
                 : QStringLiteral("Zapisz oceny do arkusza"),
        QDir::homePath() + QLatin1Char('/') + DiaryExport::defaultFileName(kind), filter);
    // An empty path ends the export silently, before any diary data is gathered.
    if (path.isEmpty())
        return;
    // Read after the dialog has closed, and kept in a named local because everyDay takes the entry
    // by address.
    const TDiaryEntry onScreen = m_screen->EntryOnScreen();
    const auto days = DiaryStats::everyDay(m_screen->diaryTable(), m_platform.regionalSettings(), &onScreen);
    // The tick counts for the calendar alone. With the box ticked and the workbook exported this
    // is false, so no homework is read and the final message does not mention it.
    const bool withHomework = calendar && homeworkBox->isChecked();
    // One moment is passed both to the homework components and to the writer, so the two parts of
    // a calendar cannot get different times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Reading the settings and the homework is inside the try too: a FileError from either stops
    // the export before the write and is reported in the same way.
    try {
        DiaryExport::CalendarContents contents;
        contents.alarmHour = Reminders::eveningHour(DataFiles::settingsPath(m_platform.programFolder()));
        if (withHomework)
            contents.furtherComponents =
                openHomeworkComponents(DataFiles::homeworkFolder(m_platform.programFolder()), now);
        DiaryExport::write(QFile::encodeName(path), kind, days, now, m_platform.programFolder(),
                           MarkCounting::ofProgramFolder(m_platform.programFolder(),
                                                         m_platform.regionalSettings().dateSeparator),
                           contents);
    } catch (const FileError& error) {
        m_platform.showMessage(QStringLiteral("Plik nie został zapisany:\r\n%1\r\n\r\n%2")
                                   .arg(QDir::toNativeSeparators(path), error.reason()));
        return;
    }
    // withHomework is tested first because it implies calendar; in the other order its wording
    // could not be reached.
    m_platform.showMessage(
        (withHomework ? QStringLiteral("Sprawdziany, kartkówki i zadania domowe zapisano w pliku:\r\n%1")
         : calendar   ? QStringLiteral("Sprawdziany i kartkówki zapisano w pliku:\r\n%1")
                      : QStringLiteral("Oceny zapisano w pliku:\r\n%1"))
            .arg(QDir::toNativeSeparators(path)));
}
