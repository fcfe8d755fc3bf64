#include "forms/statistics/AveragesWindow.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "controls/FlatButton.h"
#include "controls/FormControls.h"
#include "diary/DiaryStats.h"
#include "diary/ProgramSettings.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "forms/main/PolishDateCaption.h"
#include "forms/statistics/AveragesChart.h"
#include "platform/DataFiles.h"
#include "platform/WindowPlatform.h"

namespace {

enum Column { SubjectColumn, MarksColumn, CountColumn, AverageColumn, PlusColumn, MinusColumn };

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setToolTip(text);
    return item;
}

} // namespace

AveragesWindow::AveragesWindow(WindowPlatform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screen != nullptr ? screen->screenWindow() : nullptr, {620, 400},
                   FlatStyle::White,
                   {QStringLiteral("topFrame"), QStringLiteral("bottomFrame"), QStringLiteral("leftFrame"),
                    QStringLiteral("rightFrame")}),
      m_screen(screen) {
    setObjectName(QStringLiteral("averagesWindow"));
    setWindowTitle(QStringLiteral("Średnie ocen"));
}

void AveragesWindow::createControls() {
    titleLabel = makeLargeTitle(QStringLiteral("titleLabel"), QStringLiteral("Średnie ocen"), this);
    addDragHandle(titleLabel);
    yearLabel = makeLabel(QStringLiteral("yearLabel"), QString(), this, 14, 40, true);
    yearLabel->resize(372, 14); // over the table; the chart's column holds where the days come from
    yearSourceLabel = makeLabel(QStringLiteral("yearSourceLabel"),
                                QStringLiteral("Te daty zmienisz w oknie „Ustawienia”"), this, 388, 40);
    yearSourceLabel->setGeometry(388, 40, 224, 14);
    yearSourceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    yearSourceLabel->setToolTip(
        QStringLiteral("Początek i koniec roku szkolnego ustawisz w oknie „Ustawienia” "
                       "(menu „Inne”). Bez nich rok szkolny trwa od 1 września do 30 "
                       "czerwca."));

    marksTable =
        makeReadOnlyTable(QStringLiteral("marksTable"),
                          {QStringLiteral("Przedmiot"), QStringLiteral("Oceny"), QStringLiteral("Liczba"),
                           QStringLiteral("Średnia"), QStringLiteral("+"), QStringLiteral("-")},
                          this, {8, 62, 372, 292});
    const int widths[] = {104, 124, 40, 48, 22, 22};
    for (int column = 0; column < 6; ++column)
        marksTable->setColumnWidth(column, widths[column]);
    marksTable->horizontalHeader()->setStretchLastSection(true);
    marksTable->setAccessibleName(QStringLiteral("Oceny z przedmiotów"));
    marksTable->setFocusPolicy(Qt::NoFocus); // nothing to choose here: no focus frame on a cell
    marksTable->setToolTip(QStringLiteral("Oceny z każdego przedmiotu w kolejności dat. Plusy i minusy z "
                                          "aktywności nie wchodzą do średniej."));
    noMarksLabel = makeLabel(QStringLiteral("noMarksLabel"), QStringLiteral("Brak ocen w tym roku szkolnym."),
                             marksTable->viewport(), 8, 8);
    noMarksLabel->adjustSize();

    averagesChart = new AveragesChart(QStringLiteral("averagesChart"), this);
    averagesChart->setGeometry(388, 62, 224, 292);
    averagesChart->setToolTip(QStringLiteral("Średnie ocen z przedmiotów na skali od 1 do 6"));

    makeWindowButtons<AveragesWindow>(
        this, {{&previousYearButton,
                "previousYearButton",
                QStringLiteral("« Poprzedni rok"),
                QStringLiteral("Kliknij tu, aby zobaczyć oceny z poprzedniego roku szkolnego"),
                {8, 364, 110, 25},
                &AveragesWindow::previousYearButtonClick},
               {&nextYearButton,
                "nextYearButton",
                QStringLiteral("Następny rok »"),
                QStringLiteral("Kliknij tu, aby zobaczyć oceny z następnego roku szkolnego"),
                {124, 364, 110, 25},
                &AveragesWindow::nextYearButtonClick},
               {&closeButton,
                "closeButton",
                QStringLiteral("Zamknij"),
                QStringLiteral("Zamyka to okno"),
                {530, 364, 82, 25},
                &AveragesWindow::closeButtonClick}});
}

void AveragesWindow::showEvent(QShowEvent* event) {
    windowShow();
    FramedWindow::showEvent(event);
}

void AveragesWindow::windowShow() {
    const ProgramSettings settings =
        ProgramSettings::read(DataFiles::settingsPath(m_platform.programFolder()));
    m_rule = SchoolYearRule::fromSettings(settings.yearStart, settings.yearEnd,
                                          m_platform.regionalSettings().dateSeparator);
    m_onScreen = m_screen->EntryOnScreen();
    QDate shown = m_platform.regionalSettings().strToDate(m_onScreen.text(DiaryField::EntryDate));
    if (!shown.isValid())
        shown = m_platform.today();
    showSchoolYear(m_rule.containing(shown).startYear);
}

// Only the school years of the calendar's days are shown: from the one its first day belongs to, to
// the one of its last day. The steps to the years before and after stop there.
void AveragesWindow::showSchoolYear(int startYear) {
    const int firstYear = m_rule.containing(m_screen->calendarDays().first).startYear;
    const int lastYear = m_rule.containing(m_screen->calendarDays().last).startYear;
    startYear = qBound(firstYear, startYear, lastYear);
    previousYearButton->setEnabled(startYear > firstYear);
    nextYearButton->setEnabled(startYear < lastYear);
    m_year = m_rule.year(startYear);
    yearLabel->setText(QStringLiteral("Rok szkolny %1/%2: od %3 do %4")
                           .arg(startYear)
                           .arg(startYear + 1)
                           .arg(polishDateInText(m_year.first), polishDateInText(m_year.last)));

    const auto days = DiaryStats::daysBetween(m_screen->diaryTable(), m_platform.regionalSettings(),
                                              m_year.first, m_year.last, &m_onScreen);
    const QList<DiaryStats::SubjectMarks> rows = DiaryStats::subjectMarks(days);
    marksTable->clearContents();
    marksTable->setRowCount(static_cast<int>(rows.size()));
    QList<AveragesChart::Bar> bars;
    const Qt::Alignment centred = Qt::AlignCenter;
    for (int row = 0; row < rows.size(); ++row) {
        const DiaryStats::SubjectMarks& subject = rows[row];
        const bool counted = !subject.values.isEmpty();
        marksTable->setItem(row, SubjectColumn, cell(subject.subject));
        marksTable->setItem(row, MarksColumn, cell(subject.written.join(QLatin1Char(' '))));
        marksTable->setItem(row, CountColumn, cell(QString::number(subject.values.size()), centred));
        marksTable->setItem(
            row, AverageColumn,
            cell(counted ? DiaryStats::averageText(subject.average()) : QStringLiteral("-"), centred));
        marksTable->setItem(row, PlusColumn, cell(QString::number(subject.pluses), centred));
        marksTable->setItem(row, MinusColumn, cell(QString::number(subject.minuses), centred));
        if (counted)
            bars.append({subject.subject, subject.average()});
    }
    noMarksLabel->setVisible(rows.isEmpty());
    averagesChart->setBars(bars);
}

void AveragesWindow::previousYearButtonClick() {
    showSchoolYear(m_year.startYear - 1);
}

void AveragesWindow::nextYearButtonClick() {
    showSchoolYear(m_year.startYear + 1);
}

void AveragesWindow::closeButtonClick() {
    close();
}
