#include "forms/search/SearchWindow.h"

#include <utility>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FormControls.h"
#include "diary/DiaryStats.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "forms/search/SearchResults.h"
#include "platform/Platform.h"

TSzukaj::TSzukaj(Platform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screen != nullptr ? screen->screenWindow() : nullptr, {560, 380},
                   FlatStyle::White,
                   {QStringLiteral("Panel1"), QStringLiteral("Panel2"), QStringLiteral("Panel3"),
                    QStringLiteral("Panel4")}),
      m_screen(screen) {
    setObjectName(QStringLiteral("Szukaj"));
    setWindowTitle(QStringLiteral("Szukaj w dzienniku"));
}

TSzukaj::~TSzukaj() = default;

void TSzukaj::createControls() {
    Label1 = makeStatsTitle(QStringLiteral("Label1"), QStringLiteral("Szukaj w dzienniku"), this);
    addDragHandle(Label1);
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Szukaj:"), this, 14, 47, true);
    Zapytanie = new FlatEdit(QStringLiteral("Zapytanie"), this);
    Zapytanie->setGeometry(66, 44, 486, 21);
    Zapytanie->setAccessibleName(QStringLiteral("Szukaj w dzienniku"));
    Zapytanie->setToolTip(QStringLiteral("Wpisz słowa, których szukasz, np. „chemia 2”. Wielkość liter i "
                                         "polskie znaki nie mają znaczenia; dzień musi zawierać wszystkie "
                                         "słowa."));
    Zapytanie->installEventFilter(this);
    connect(Zapytanie, &QLineEdit::textChanged, this, &TSzukaj::ZapytanieChange);
    connect(Zapytanie, &QLineEdit::returnPressed, this, &TSzukaj::ZapytanieReturnPressed);
    WynikLabel = makeLabel(QStringLiteral("WynikLabel"), QString(), this, 14, 72);
    WynikLabel->resize(538, 14);

    Tabela = new QTableView(this);
    styleStatsTable(Tabela, QStringLiteral("Tabela"), {8, 90, 544, 244});
    m_results = new SearchResultsModel(Tabela);
    Tabela->setModel(m_results);
    m_placesDelegate = new BoldRangesDelegate(Tabela);
    Tabela->setItemDelegateForColumn(SearchResultsModel::PlacesColumn, m_placesDelegate);
    Tabela->setColumnWidth(SearchResultsModel::DateColumn, 120);
    Tabela->setColumnWidth(SearchResultsModel::WeekdayColumn, 92);
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Tabela->setAccessibleName(QStringLiteral("Znalezione dni"));
    Tabela->setTabKeyNavigation(false); // Tab leaves the list for the window's other controls
    connect(Tabela, &QTableView::activated, this,
            [this](const QModelIndex& index) { TabelaActivated(index.row()); });
    PustoLabel =
        makeLabel(QStringLiteral("PustoLabel"), QStringLiteral("Nie znaleziono."), Tabela->viewport(), 8, 8);
    PustoLabel->adjustSize();
    PustoLabel->hide();

    PodpowiedzLabel =
        makeLabel(QStringLiteral("PodpowiedzLabel"),
                  QStringLiteral("Enter lub dwukrotne kliknięcie pokazuje ten dzień."), this, 8, 350);
    makeWindowButtons<TSzukaj>(this, {{&FlatButton1,
                                       "FlatButton1",
                                       QStringLiteral("Zamknij"),
                                       QStringLiteral("Zamyka to okno"),
                                       {470, 344, 82, 25},
                                       &TSzukaj::FlatButton1Click}});

    // Letters typed while a search runs wait in the event queue; the search that is due runs once,
    // after all of them.
    m_searchDue = new QTimer(this);
    m_searchDue->setSingleShot(true);
    m_searchDue->setInterval(0);
    connect(m_searchDue, &QTimer::timeout, this, &TSzukaj::Search);
    // A long search's next slice, after the events that came during the last one.
    m_nextSlice = new QTimer(this);
    m_nextSlice->setSingleShot(true);
    m_nextSlice->setInterval(0);
    connect(m_nextSlice, &QTimer::timeout, this, &TSzukaj::SearchSlice);
    setTabOrder(Zapytanie, Tabela);
    setTabOrder(Tabela, FlatButton1);
}

void TSzukaj::showEvent(QShowEvent* event) {
    FormShow();
    FramedWindow::showEvent(event);
}

// The days are read afresh at every showing; the last query stays, selected, so that typing
// replaces it and Enter repeats it.
void TSzukaj::FormShow() {
    dropSearch();
    m_onScreen = m_screen->EntryOnScreen();
    m_index = std::make_unique<DiarySearch::Index>(
        DiaryStats::everyDay(m_screen->diaryTable(), m_platform.regionalSettings(), &m_onScreen));
    Search();
    Zapytanie->selectAll();
    Zapytanie->setFocus();
}

// A search not shown yet is left where it is: the new query makes a new one.
void TSzukaj::ZapytanieChange() {
    dropSearch();
    m_searchDue->start();
}

void TSzukaj::ZapytanieReturnPressed() {
    if (m_searchDue->isActive())
        Search();
    if (searching())
        m_resultsFocusDue = true;
    else if (m_results->rowCount() > 0)
        Tabela->setFocus();
}

void TSzukaj::Search() {
    m_searchDue->stop();
    dropSearch();
    ++m_searchesRun;
    if (!m_index) {
        showFound({});
        return;
    }
    m_search = std::make_unique<DiarySearch::Search>(*m_index, Zapytanie->text());
    SearchSlice();
    // A search longer than a slice: the last results go at once, since they answer another query, and
    // nothing is said until the new ones come.
    if (searching()) {
        if (m_results->rowCount() > 0)
            m_results->setDays({});
        PustoLabel->hide();
        PodpowiedzLabel->hide();
        WynikLabel->clear();
    }
}

void TSzukaj::SearchSlice() {
    if (!m_search->advance()) {
        m_nextSlice->start();
        return;
    }
    const QList<DiarySearch::FoundDay> found = m_search->found();
    m_search.reset();
    showFound(found);
    if (std::exchange(m_resultsFocusDue, false) && m_results->rowCount() > 0)
        Tabela->setFocus();
}

void TSzukaj::dropSearch() {
    m_nextSlice->stop();
    m_search.reset();
    m_resultsFocusDue = false;
}

void TSzukaj::showFound(const QList<DiarySearch::FoundDay>& found) {
    m_results->setDays(found);
    const bool asked = !Zapytanie->text().trimmed().isEmpty();
    PustoLabel->setVisible(asked && found.isEmpty());
    PodpowiedzLabel->setVisible(!found.isEmpty());
    WynikLabel->setText(!asked || found.isEmpty() ? QString()
                                                  : QStringLiteral("Znalezione dni: %1").arg(found.size()));
    if (!found.isEmpty())
        Tabela->setCurrentIndex(m_results->index(0, 0));
}

void TSzukaj::hideEvent(QHideEvent* event) {
    m_searchDue->stop();
    dropSearch();
    FramedWindow::hideEvent(event);
}

// Down in the query box goes to the results, on the first row, as Enter does.
bool TSzukaj::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Zapytanie && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        ZapytanieReturnPressed();
        return true;
    }
    return FramedWindow::eventFilter(watched, event);
}

void TSzukaj::TabelaActivated(int row) {
    const QDate date = m_results->dateOfRow(row);
    if (!date.isValid())
        return;
    m_screen->ShowDayInCalendar(date);
    close();
}

void TSzukaj::FlatButton1Click() {
    close();
}
