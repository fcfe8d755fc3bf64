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
#include "platform/Platform.h"

namespace {

enum Column { SubjectColumn, MarksColumn, CountColumn, AverageColumn, PlusColumn, MinusColumn };

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setToolTip(text);
    return item;
}

} // namespace

TSrednieOcen::TSrednieOcen(Platform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screen != nullptr ? screen->screenWindow() : nullptr, {620, 400},
                   FlatStyle::White,
                   {QStringLiteral("Panel1"), QStringLiteral("Panel2"), QStringLiteral("Panel3"),
                    QStringLiteral("Panel4")}),
      m_screen(screen) {
    setObjectName(QStringLiteral("SrednieOcen"));
    setWindowTitle(QStringLiteral("Średnie ocen"));
}

void TSrednieOcen::createControls() {
    Label1 = makeStatsTitle(QStringLiteral("Label1"), QStringLiteral("Średnie ocen"), this);
    addDragHandle(Label1);
    RokLabel = makeLabel(QStringLiteral("RokLabel"), QString(), this, 14, 40, true);
    RokLabel->resize(372, 14); // over the table; the chart's column holds where the days come from
    SkadLabel = makeLabel(QStringLiteral("SkadLabel"),
                          QStringLiteral("Te daty zmienisz w oknie „Ustawienia”"), this, 388, 40);
    SkadLabel->setGeometry(388, 40, 224, 14);
    SkadLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SkadLabel->setToolTip(QStringLiteral("Początek i koniec roku szkolnego ustawisz w oknie „Ustawienia” "
                                         "(menu „Inne”). Bez nich rok szkolny trwa od 1 września do 30 "
                                         "czerwca."));

    Tabela = makeStatsTable(QStringLiteral("Tabela"),
                            {QStringLiteral("Przedmiot"), QStringLiteral("Oceny"), QStringLiteral("Liczba"),
                             QStringLiteral("Średnia"), QStringLiteral("+"), QStringLiteral("-")},
                            this, {8, 62, 372, 292});
    const int widths[] = {104, 124, 40, 48, 22, 22};
    for (int column = 0; column < 6; ++column)
        Tabela->setColumnWidth(column, widths[column]);
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Tabela->setAccessibleName(QStringLiteral("Oceny z przedmiotów"));
    Tabela->setFocusPolicy(Qt::NoFocus); // nothing to choose here: no focus frame on a cell
    Tabela->setToolTip(QStringLiteral("Oceny z każdego przedmiotu w kolejności dat. Plusy i minusy z "
                                      "aktywności nie wchodzą do średniej."));
    PustoLabel = makeLabel(QStringLiteral("PustoLabel"), QStringLiteral("Brak ocen w tym roku szkolnym."),
                           Tabela->viewport(), 8, 8);
    PustoLabel->adjustSize();

    Wykres = new AveragesChart(QStringLiteral("Wykres"), this);
    Wykres->setGeometry(388, 62, 224, 292);
    Wykres->setToolTip(QStringLiteral("Średnie ocen z przedmiotów na skali od 1 do 6"));

    makeWindowButtons<TSrednieOcen>(
        this, {{&FlatButton1,
                "FlatButton1",
                QStringLiteral("« Poprzedni rok"),
                QStringLiteral("Kliknij tu, aby zobaczyć oceny z poprzedniego roku szkolnego"),
                {8, 364, 110, 25},
                &TSrednieOcen::FlatButton1Click},
               {&FlatButton2,
                "FlatButton2",
                QStringLiteral("Następny rok »"),
                QStringLiteral("Kliknij tu, aby zobaczyć oceny z następnego roku szkolnego"),
                {124, 364, 110, 25},
                &TSrednieOcen::FlatButton2Click},
               {&FlatButton3,
                "FlatButton3",
                QStringLiteral("Zamknij"),
                QStringLiteral("Zamyka to okno"),
                {530, 364, 82, 25},
                &TSrednieOcen::FlatButton3Click}});
}

void TSrednieOcen::showEvent(QShowEvent* event) {
    FormShow();
    FramedWindow::showEvent(event);
}

void TSrednieOcen::FormShow() {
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
void TSrednieOcen::showSchoolYear(int startYear) {
    const int firstYear = m_rule.containing(m_screen->calendarDays().first).startYear;
    const int lastYear = m_rule.containing(m_screen->calendarDays().last).startYear;
    startYear = qBound(firstYear, startYear, lastYear);
    FlatButton1->setEnabled(startYear > firstYear);
    FlatButton2->setEnabled(startYear < lastYear);
    m_year = m_rule.year(startYear);
    RokLabel->setText(QStringLiteral("Rok szkolny %1/%2: od %3 do %4")
                          .arg(startYear)
                          .arg(startYear + 1)
                          .arg(polishDateInText(m_year.first), polishDateInText(m_year.last)));

    const auto days = DiaryStats::daysBetween(m_screen->diaryTable(), m_platform.regionalSettings(),
                                              m_year.first, m_year.last, &m_onScreen);
    const QList<DiaryStats::SubjectMarks> rows = DiaryStats::subjectMarks(days);
    Tabela->clearContents();
    Tabela->setRowCount(static_cast<int>(rows.size()));
    QList<AveragesChart::Bar> bars;
    const Qt::Alignment centred = Qt::AlignCenter;
    for (int row = 0; row < rows.size(); ++row) {
        const DiaryStats::SubjectMarks& subject = rows[row];
        const bool counted = !subject.values.isEmpty();
        Tabela->setItem(row, SubjectColumn, cell(subject.subject));
        Tabela->setItem(row, MarksColumn, cell(subject.written.join(QLatin1Char(' '))));
        Tabela->setItem(row, CountColumn, cell(QString::number(subject.values.size()), centred));
        Tabela->setItem(
            row, AverageColumn,
            cell(counted ? DiaryStats::averageText(subject.average()) : QStringLiteral("-"), centred));
        Tabela->setItem(row, PlusColumn, cell(QString::number(subject.pluses), centred));
        Tabela->setItem(row, MinusColumn, cell(QString::number(subject.minuses), centred));
        if (counted)
            bars.append({subject.subject, subject.average()});
    }
    PustoLabel->setVisible(rows.isEmpty());
    Wykres->setBars(bars);
}

void TSrednieOcen::FlatButton1Click() {
    showSchoolYear(m_year.startYear - 1);
}

void TSrednieOcen::FlatButton2Click() {
    showSchoolYear(m_year.startYear + 1);
}

void TSrednieOcen::FlatButton3Click() {
    close();
}
