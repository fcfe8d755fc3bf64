/*
 * Builds the window's controls and the averages page, and refills them for one school year at a
 * time. windowShow reads the settings, the rules and the entry on screen, then showSchoolYear
 * limits the year to the calendar, counts it into m_counted and lets the tables, the chart and the
 * what-if page be filled from that one result. The buttons for the previous and next year go
 * through the same method, so whatever depends on the year belongs there. Changing the page turns
 * the stack without counting again. createControls must have run before the first showing, since
 * the controls are used without a check.
 */
#include "forms/statistics/AveragesWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include "controls/AccessibleTree.h"
#include "controls/FlatButton.h"
#include "controls/FormControls.h"
#include "diary/DiaryStats.h"
#include "diary/ProgramSettings.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "forms/main/PolishDateCaption.h"
#include "forms/statistics/AveragesChart.h"
#include "forms/statistics/AveragesCount.h"
#include "forms/statistics/AveragesLook.h"
#include "platform/DataFiles.h"
#include "platform/WindowPlatform.h"

using namespace SchoolMarks;
using AveragesLook::cell;

namespace {

// Column numbers of marksTable, from 0 to 9. They must match the headings and widths set in
// buildAveragesPage: subject, marks, six columns from AveragesLook::averageHeadings, then the
// pluses and minuses.
enum Column {
    SubjectColumn,
    MarksColumn,
    Term1Column,
    Predicted1Column,
    Term2Column,
    Predicted2Column,
    YearColumn,
    PredictedYearColumn,
    PlusColumn,
    MinusColumn,
};

// The window is 800 wide, with 8 pixels left free on both sides of the pages.
constexpr int PageWidth = 784;
// The pages start at 78 and so end at 444, 8 pixels above the bottom buttons at 452.
constexpr int PageHeight = 366;

// "od 1 września 2003 do 18 stycznia 2004"
QString daysInText(QDate first, QDate last) {
    return QStringLiteral("od %1 do %2").arg(polishDateInText(first), polishDateInText(last));
}

} // namespace

// No controls are made here; createControls does that. The screen is kept as a plain pointer and
// read at every showing and every change of year, so it has to outlive the window's use.
AveragesWindow::AveragesWindow(WindowPlatform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screenWindowOf(screen),
                   {QStringLiteral("averagesWindow"), QStringLiteral("Średnie ocen"), QSize(800, 486),
                    FlatStyle::White}),
      m_screen(screen) {}

void AveragesWindow::createControls() {
    titleLabel = addDragHandle(makeLargeTitle(this));
    makeWindowButtons<AveragesWindow>(
        this, {{&averagesPageButton,
                "averagesPageButton",
                QStringLiteral("Średnie"),
                QStringLiteral("Średnie i przewidywane oceny z każdego przedmiotu"),
                {428, 12, 96, 25},
                &AveragesWindow::averagesPageButtonClick},
               {&whatIfPageButton,
                "whatIfPageButton",
                QStringLiteral("Co muszę dostać?"),
                QStringLiteral("Jaka ocena podniesie przewidywaną ocenę i jak zmienią średnią oceny, których "
                               "jeszcze nie masz"),
                {530, 12, 128, 25},
                &AveragesWindow::whatIfPageButtonClick},
               {&rulesPageButton,
                "rulesPageButton",
                QStringLiteral("Zasady oceniania"),
                QStringLiteral("Wagi ocen, wartość plusa i minusa, okresy i progi ocen Twojej szkoły"),
                {664, 12, 128, 25},
                &AveragesWindow::rulesPageButtonClick}});

    yearLabel = makeLabel(QStringLiteral("yearLabel"), QString(), this, 14, 44, true);
    yearLabel->resize(440, 14); // the source of the days holds the rest of the line
    yearSourceLabel = makeLabel(QStringLiteral("yearSourceLabel"),
                                QStringLiteral("Te daty zmienisz w oknie „Ustawienia”"), this, 460, 44);
    // Starts 6 pixels after yearLabel ends (14 + 440 = 454) and ends at 792, the right edge shared
    // with the page buttons above and the close button below.
    yearSourceLabel->setGeometry(460, 44, 332, 14);
    yearSourceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    yearSourceLabel->setToolTip(
        QStringLiteral("Początek i koniec roku szkolnego ustawisz w oknie „Ustawienia” (menu „Inne”). "
                       "Bez nich rok szkolny trwa od pierwszego do ostatniego dnia zajęć według "
                       "kalendarza szkolnego."));
    termsLabel = makeLabel(QStringLiteral("termsLabel"), QString(), this, 14, 60);
    termsLabel->resize(778, 14);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setGeometry(8, 78, PageWidth, PageHeight);
    listOnlyVisibleControls(pages); // a screen reader hears of the page shown only
    // The order of these three calls gives the stack's indexes 0, 1 and 2, which must equal
    // AveragesPage, WhatIfPage and RulesPage: showPage and currentPage convert between the two
    // without a table.
    pages->addWidget(buildAveragesPage());
    pages->addWidget(buildWhatIfPage());
    pages->addWidget(buildRulesPage());

    makeWindowButtons<AveragesWindow>(
        this, {{&previousYearButton,
                "previousYearButton",
                QStringLiteral("« Poprzedni rok"),
                QStringLiteral("Kliknij tu, aby zobaczyć oceny z poprzedniego roku szkolnego"),
                {8, 452, 110, 25},
                &AveragesWindow::previousYearButtonClick},
               {&nextYearButton,
                "nextYearButton",
                QStringLiteral("Następny rok »"),
                QStringLiteral("Kliknij tu, aby zobaczyć oceny z następnego roku szkolnego"),
                {124, 452, 110, 25},
                &AveragesWindow::nextYearButtonClick},
               {&closeButton,
                "closeButton",
                QStringLiteral("Zamknij"),
                QStringLiteral("Zamyka to okno"),
                {710, 452, 82, 25},
                &AveragesWindow::closeButtonClick}});
    beepRefusalsThrough(m_platform, this);
}

// Returns the page without a parent for createControls to put in the stack. Rows are filled later
// by showAverages and showNotCounted; the heights given here are those for a year that has entries
// not counted.
QWidget* AveragesWindow::buildAveragesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("averagesPage"));
    listOnlyVisibleControls(page); // the list of entries not counted is there only when there are some
    marksTable = makeReadOnlyTable(QStringLiteral("marksTable"), {}, page, {0, 0, 592, 236});
    QList<AveragesLook::Heading> headings = {{QStringLiteral("Przedmiot"), QStringLiteral("Przedmiot")},
                                             {QStringLiteral("Oceny"), QStringLiteral("Oceny")}};
    headings << AveragesLook::averageHeadings();
    headings << AveragesLook::Heading{QStringLiteral("+"), QStringLiteral("Plusy")}
             << AveragesLook::Heading{QStringLiteral("-"), QStringLiteral("Minusy")};
    AveragesLook::setHeadings(marksTable, headings);
    // The widths add up to 570 of the table's 592 pixels. The last column is stretched over what
    // remains.
    const int widths[] = {104, 118, 44, 50, 44, 54, 64, 48, 22, 22};
    for (int column = 0; column < int(std::size(widths)); ++column)
        marksTable->setColumnWidth(column, widths[column]);
    marksTable->horizontalHeader()->setStretchLastSection(true);
    marksTable->setAccessibleName(QStringLiteral("Oceny z przedmiotów"));
    marksTable->setFocusPolicy(Qt::NoFocus); // nothing to choose here: no focus frame on a cell
    marksTable->setToolTip(
        QStringLiteral("Średnie ważone z każdego przedmiotu: sprawdzian, kartkówka i zwykła ocena mają "
                       "swoje wagi (strona „Zasady oceniania”). Plusy i minusy z aktywności nie wchodzą "
                       "do średniej, chyba że zasady robią z nich oceny."));
    // A child of the viewport, so it lies over the empty area for rows, below the headings. Its
    // text stays the same, so sizing it once is enough; showAverages shows or hides it.
    noMarksLabel = makeLabel(QStringLiteral("noMarksLabel"), QStringLiteral("Brak ocen w tym roku szkolnym."),
                             marksTable->viewport(), 8, 8);
    noMarksLabel->adjustSize();

    averagesChart = new AveragesChart(QStringLiteral("averagesChart"), page);
    // Placed 8 pixels right of the table, and 600 + 184 reaches PageWidth exactly.
    averagesChart->setGeometry(600, 0, 184, PageHeight);
    averagesChart->setToolTip(QStringLiteral("Średnie roczne (ważone) z przedmiotów na skali od 1 do 6"));
    averagesChart->setAccessibleName(QStringLiteral("Wykres średnich rocznych"));

    notCountedLabel =
        makeLabel(QStringLiteral("notCountedLabel"),
                  QStringLiteral("Wpisy w polach ocen, których program nie liczy – popraw je w dzienniku:"),
                  page, 0, 244, true);
    // Ends at 262 + 104 = 366, the page's height. A higher marksTable would cover it, which is why
    // showNotCounted hides this list before it lets that table grow.
    notCountedTable = makeReadOnlyTable(QStringLiteral("notCountedTable"),
                                        {QStringLiteral("Dzień"), QStringLiteral("Przedmiot"),
                                         QStringLiteral("Wpis"), QStringLiteral("Dlaczego")},
                                        page, {0, 262, 592, 104});
    // Three widths for four columns: the reason, the longest text, gets the remaining 264 pixels
    // or so.
    const int notCountedWidths[] = {128, 130, 70};
    for (int column = 0; column < int(std::size(notCountedWidths)); ++column)
        notCountedTable->setColumnWidth(column, notCountedWidths[column]);
    notCountedTable->horizontalHeader()->setStretchLastSection(true);
    notCountedTable->setAccessibleName(QStringLiteral("Wpisy, których program nie liczy"));
    notCountedTable->setFocusPolicy(Qt::NoFocus);
    notCountedTable->setToolTip(QStringLiteral("Ocena to cyfra od 1 do 6, z plusem lub minusem, z własną "
                                               "wagą po w: 5 4+ 3- 5w3"));
    return page;
}

// Everything showSchoolYear counts with has to be set before the call at the end: the years, the
// rules, the entry on screen and its day. All of it is read again at every showing, so settings
// changed in the meantime take effect.
void AveragesWindow::windowShow() {
    const QString folder = m_platform.programFolder();
    const ProgramSettings settings = ProgramSettings::read(DataFiles::settingsPath(folder));
    m_years = MarkYears::fromSettings(settings.yearStart, settings.yearEnd,
                                      m_platform.regionalSettings().dateSeparator);
    m_rules = MarkSettings::read(markSettingsPath(folder)).rules();
    // The fields are filled from the rules in use rather than from the file's text, so the page
    // shows what the averages are counted by. Values typed there earlier but not saved are
    // replaced.
    showRules(MarkSettings::of(m_rules));
    rulesStatusLabel->setText(QStringLiteral("Zasady są zapisane w pliku Ustawienia/Oceny.ini."));
    // A copy taken now. Later steps to other years count with this same entry, even if the
    // screen's fields have changed since.
    m_onScreen = m_screen->EntryOnScreen();
    m_shownDay = m_platform.regionalSettings().strToDate(m_onScreen.text(DiaryField::EntryDate));
    // A date field that cannot be read as a date gives an invalid QDate, which belongs to no
    // school year; today is used instead.
    if (!m_shownDay.isValid())
        m_shownDay = m_platform.today();
    showPage(AveragesPage);
    showSchoolYear(m_years.containing(m_shownDay).startYear);
}

void AveragesWindow::showPage(Page page) {
    pages->setCurrentIndex(page);
    // Comes after the change of index, so that the controls announced are those of the new page.
    announceVisibleControlsChanged(pages);
    // All three buttons are set at every change, so the one left behind is released as well.
    const std::pair<FlatButton*, Page> buttons[] = {
        {averagesPageButton, AveragesPage}, {whatIfPageButton, WhatIfPage}, {rulesPageButton, RulesPage}};
    for (const auto& [button, itsPage] : buttons)
        button->setDown(itsPage == page); // the page shown: its button stays pressed
}

AveragesWindow::Page AveragesWindow::currentPage() const {
    return Page(pages->currentIndex());
}

void AveragesWindow::averagesPageButtonClick() {
    showPage(AveragesPage);
}

void AveragesWindow::whatIfPageButtonClick() {
    showPage(WhatIfPage);
}

void AveragesWindow::rulesPageButtonClick() {
    showPage(RulesPage);
}

// Only the school years of the calendar's days are shown: from the one its first day belongs to, to
// the one of its last day. The steps to the years before and after stop there.
void AveragesWindow::showSchoolYear(int startYear) {
    const int firstYear = m_years.containing(m_screen->calendarDays().first).startYear;
    const int lastYear = m_years.containing(m_screen->calendarDays().last).startYear;
    // Callers need not check the range. With a calendar from 2003 to 2005, asking for 2002 shows
    // 2003, with the previous button disabled and the next one enabled.
    startYear = qBound(firstYear, startYear, lastYear);
    previousYearButton->setEnabled(startYear > firstYear);
    nextYearButton->setEnabled(startYear < lastYear);
    // The one place where the year is counted. The assignment replaces the list of subjects, so
    // pointers got from whatIfSubject before it are no longer valid.
    m_counted = countSchoolYear(m_screen->diaryTable(), m_platform.regionalSettings(), m_years, startYear,
                                m_rules, &m_onScreen);
    // Kept for the year buttons, which step from m_year.startYear. It holds the limited year, not
    // the one asked for.
    m_year = m_counted.year;
    yearLabel->setText(QStringLiteral("Rok szkolny %1: %2")
                           .arg(schoolYearName(startYear), daysInText(m_year.first, m_year.last)));
    const Terms& terms = m_counted.marks.terms;
    // The first term has no end of its own here: it ends the day before the second starts. A
    // second term from 19 January 2004 gives a first one "do 18 stycznia 2004".
    termsLabel->setText(QStringLiteral("I okres %1, II okres %2")
                            .arg(daysInText(terms.first, terms.secondStarts.addDays(-1)),
                                 daysInText(terms.secondStarts, terms.last)));
    showAverages();
    showNotCounted();
    // Also drops the marks added on the what-if page, as they were meant for the subject and rules
    // shown before.
    showWhatIfSubjects();
}

void AveragesWindow::showAverages() {
    // clearContents deletes the cells but keeps the headings; the rows then follow the number of
    // subjects, which may be 0.
    marksTable->clearContents();
    marksTable->setRowCount(int(m_counted.marks.subjects.size()));
    QList<AveragesChart::Bar> bars;
    for (int row = 0; row < m_counted.marks.subjects.size(); ++row) {
        const SubjectRow& subject = m_counted.marks.subjects[row];
        const QString written = subject.written.join(QLatin1Char(' '));
        marksTable->setItem(row, SubjectColumn, cell(subject.subject));
        marksTable->setItem(
            row, MarksColumn,
            cell(written, false, written.isEmpty() ? QStringLiteral("brak ocen") : QString()));
        marksTable->setItem(row, Term1Column, AveragesLook::averageCell(subject.averages.term1));
        marksTable->setItem(row, Predicted1Column, AveragesLook::predictedCell(subject.predicted.term1));
        marksTable->setItem(row, Term2Column, AveragesLook::averageCell(subject.averages.term2));
        marksTable->setItem(row, Predicted2Column, AveragesLook::predictedCell(subject.predicted.term2));
        marksTable->setItem(row, YearColumn, AveragesLook::averageCell(subject.averages.year));
        marksTable->setItem(row, PredictedYearColumn, AveragesLook::predictedCell(subject.predicted.year));
        // The count is kept in two parts, but the table has one column for the year: 2 and 3 show
        // as 5.
        const int pluses = subject.pluses[0] + subject.pluses[1];
        const int minuses = subject.minuses[0] + subject.minuses[1];
        marksTable->setItem(row, PlusColumn, cell(QString::number(pluses), true));
        marksTable->setItem(row, MinusColumn, cell(QString::number(minuses), true));
        // A subject without a yearly average keeps its row but gets no bar, so the chart may hold
        // fewer bars than the table has rows.
        if (subject.averages.year)
            bars.append({subject.subject, *subject.averages.year});
    }
    noMarksLabel->setVisible(m_counted.marks.subjects.isEmpty());
    averagesChart->setBars(bars, m_rules.thresholds[0]);
}

// The entries the averages leave out, with why.
void AveragesWindow::showNotCounted() {
    // A reference is enough, since nothing below changes m_counted.
    const QList<LeftOutEntry>& rows = m_counted.leftOut;
    notCountedTable->clearContents();
    notCountedTable->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        notCountedTable->setItem(row, 0, cell(polishDateInText(rows[row].date)));
        notCountedTable->setItem(row, 1, cell(rows[row].subject));
        notCountedTable->setItem(row, 2, cell(rows[row].text));
        notCountedTable->setItem(row, 3, cell(rows[row].why));
    }
    const bool any = !rows.isEmpty();
    // One label serves as the list's heading or, when the list is empty, as the message that all
    // entries count. The two texts differ in length, hence adjustSize after each change.
    notCountedLabel->setText(
        any ? QStringLiteral("Wpisy w polach ocen, których program nie liczy – popraw je w dzienniku:")
            : QStringLiteral("Program liczy każdy wpis w polach ocen tego roku."));
    notCountedLabel->adjustSize();
    notCountedTable->setVisible(any);
    // The parent is the averages page. It is told after setVisible, so that the list of controls
    // given to a screen reader matches what is there.
    announceVisibleControlsChanged(notCountedTable->parentWidget());
    // Without such entries the subjects' table takes the list's place.
    marksTable->resize(marksTable->width(), any ? 236 : PageHeight - 22);
    // Placed from the table's new height. With entries the table is 236 high and the label stands
    // at 244, above the list at 262; without them the table is 366 - 22 = 344 high and the label
    // stands at 352, still inside the page.
    notCountedLabel->move(0, marksTable->height() + 8);
}

void AveragesWindow::previousYearButtonClick() {
    // No check for the first year is needed, because showSchoolYear limits the number it gets.
    showSchoolYear(m_year.startYear - 1);
}

void AveragesWindow::nextYearButtonClick() {
    showSchoolYear(m_year.startYear + 1);
}

void AveragesWindow::closeButtonClick() {
    // Nothing is reset here. The next windowShow reads the settings again and, through
    // showSchoolYear, empties the added marks.
    close();
}
