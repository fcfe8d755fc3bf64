#include "forms/statistics/UpcomingTestsWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FormControls.h"
#include "diary/DiaryStats.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "forms/main/PolishDateCaption.h"
#include "platform/AutostartEntry.h"
#include "platform/DataFiles.h"
#include "platform/ErrorBoundary.h"
#include "platform/Platform.h"

TSprawdziany::TSprawdziany(Platform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screen != nullptr ? screen->screenWindow() : nullptr, {460, 368},
                   FlatStyle::White,
                   {QStringLiteral("Panel1"), QStringLiteral("Panel2"), QStringLiteral("Panel3"),
                    QStringLiteral("Panel4")}),
      m_screen(screen) {
    setObjectName(QStringLiteral("Sprawdziany"));
    setWindowTitle(QStringLiteral("Sprawdziany"));
    ProgramPath = DataFiles::vardelPath(platform.programFolder());
}

void TSprawdziany::createControls() {
    Label1 = makeStatsTitle(QStringLiteral("Label1"), QStringLiteral("Sprawdziany"), this);
    addDragHandle(Label1);
    OkresLabel = makeLabel(QStringLiteral("OkresLabel"), QString(), this, 14, 40, true);
    OkresLabel->resize(430, 14);

    Tabela = makeStatsTable(QStringLiteral("Tabela"),
                            {QStringLiteral("Data"), QStringLiteral("Dzień"), QStringLiteral("Rodzaj"),
                             QStringLiteral("Przedmiot")},
                            this, {8, 62, 444, 232});
    const int widths[] = {130, 90, 80};
    for (int column = 0; column < 3; ++column)
        Tabela->setColumnWidth(column, widths[column]);
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Tabela->setAccessibleName(QStringLiteral("Sprawdziany i kartkówki"));
    Tabela->setTabKeyNavigation(false); // Tab leaves the list for the window's other controls
    connect(Tabela, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { TabelaActivated(index.row()); });
    PustoLabel = makeLabel(QStringLiteral("PustoLabel"),
                           QStringLiteral("Brak sprawdzianów i kartkówek w najbliższych 30 dniach."),
                           Tabela->viewport(), 8, 8);
    PustoLabel->adjustSize();

    Przypominaj =
        new FlatCheckBox(QStringLiteral("Przypominaj"), QStringLiteral("Przypominaj po zalogowaniu"), this);
    Przypominaj->setGeometry(10, 302, 300, 17);
    Przypominaj->setBorderColor(FlatStyle::TitleBlue);
    Przypominaj->setToolTip(QStringLiteral("Po zalogowaniu pulpit pokaże powiadomienie o sprawdzianach i "
                                           "kartkówkach na dziś i następny dzień szkolny"));
    Przypominaj->setAccessibleDescription(Przypominaj->toolTip());
    connect(Przypominaj, &QCheckBox::clicked, this, &TSprawdziany::PrzypominajClick);

    PodpowiedzLabel =
        makeLabel(QStringLiteral("PodpowiedzLabel"),
                  QStringLiteral("Kliknij dwukrotnie wiersz, aby zobaczyć ten dzień."), this, 8, 338);
    FlatButton1 = new FlatButton(
        QStringLiteral("FlatButton1"), QStringLiteral("Zamknij"), this,
        {FlatStyle::TextBlue, FlatStyle::FocusBlue, FlatStyle::PaleBlue, FlatStyle::TitleBlue});
    FlatButton1->setGeometry(370, 332, 82, 25);
    FlatButton1->setToolTip(QStringLiteral("Zamyka to okno"));
    connect(FlatButton1, &QPushButton::clicked, this, &TSprawdziany::FlatButton1Click);
}

void TSprawdziany::showEvent(QShowEvent* event) {
    FormShow();
    FramedWindow::showEvent(event);
}

void TSprawdziany::FormShow() {
    const QDate today = m_platform.today();
    const QDate last = today.addDays(DiaryStats::ComingDays);
    OkresLabel->setText(QStringLiteral("Od %1 do %2").arg(polishDateInText(today), polishDateInText(last)));
    const TDiaryEntry onScreen = m_screen->EntryOnScreen();
    const auto days = DiaryStats::daysBetween(m_screen->diaryTable(), m_platform.regionalSettings(), today,
                                              last, &onScreen);
    const QList<DiaryStats::ComingTest> tests = DiaryStats::comingTests(days);

    Tabela->clearContents();
    Tabela->setRowCount(static_cast<int>(tests.size()));
    m_rowDates.clear();
    for (int row = 0; row < tests.size(); ++row) {
        const DiaryStats::ComingTest& test = tests[row];
        const QString texts[] = {polishDateInText(test.date), polishWeekdayCaption(test.date),
                                 test.kind == DiaryStats::ComingTest::Test ? QStringLiteral("Sprawdzian")
                                                                           : QStringLiteral("Kartkówka"),
                                 test.subject};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setToolTip(texts[column]);
            Tabela->setItem(row, column, item);
        }
        m_rowDates << test.date;
    }
    PustoLabel->setVisible(tests.isEmpty());
    PodpowiedzLabel->setVisible(!tests.isEmpty());
    if (!tests.isEmpty())
        Tabela->setCurrentCell(0, 0);
    Przypominaj->setChecked(AutostartEntry::ofProgram(ProgramPath).pointsHere());
    Tabela->setFocus();
}

void TSprawdziany::PrzypominajClick() {
    const AutostartEntry entry = AutostartEntry::ofProgram(ProgramPath);
    const bool wanted = Przypominaj->isChecked();
    runGuarded(m_platform, [&] { wanted ? entry.write() : entry.remove(); });
    Przypominaj->setChecked(entry.pointsHere());
}

void TSprawdziany::TabelaActivated(int row) {
    if (row < 0 || row >= m_rowDates.size())
        return;
    m_screen->ShowDayInCalendar(m_rowDates[row]);
    close();
}

void TSprawdziany::FlatButton1Click() {
    close();
}
