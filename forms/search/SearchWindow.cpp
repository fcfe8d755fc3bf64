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
#include "platform/WindowPlatform.h"

SearchWindow::SearchWindow(WindowPlatform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screenWindowOf(screen),
                   {QStringLiteral("searchWindow"), QStringLiteral("Szukaj w dzienniku"), QSize(560, 380),
                    FlatStyle::White}),
      m_screen(screen) {}

SearchWindow::~SearchWindow() = default;

void SearchWindow::createControls() {
    titleLabel = addDragHandle(makeLargeTitle(this));
    queryLabel = makeLabel(QStringLiteral("queryLabel"), QStringLiteral("Szukaj:"), this, 14, 47, true);
    queryEdit = new FlatEdit(QStringLiteral("queryEdit"), this);
    queryEdit->setGeometry(66, 44, 486, 21);
    queryEdit->setAccessibleName(QStringLiteral("Szukaj w dzienniku"));
    queryEdit->setToolTip(QStringLiteral("Wpisz słowa, których szukasz, np. „chemia 2”. Wielkość liter i "
                                         "polskie znaki nie mają znaczenia; dzień musi zawierać wszystkie "
                                         "słowa."));
    queryEdit->installEventFilter(this);
    connect(queryEdit, &QLineEdit::textChanged, this, &SearchWindow::queryEditChange);
    connect(queryEdit, &QLineEdit::returnPressed, this, &SearchWindow::queryEditReturnPressed);
    foundCountLabel = makeLabel(QStringLiteral("foundCountLabel"), QString(), this, 14, 72);
    foundCountLabel->resize(538, 14);

    resultsTable = new QTableView(this);
    styleReadOnlyTable(resultsTable, QStringLiteral("resultsTable"), {8, 90, 544, 244});
    m_results = new SearchResultsModel(resultsTable);
    resultsTable->setModel(m_results);
    m_placesDelegate = new BoldRangesDelegate(resultsTable);
    resultsTable->setItemDelegateForColumn(SearchResultsModel::PlacesColumn, m_placesDelegate);
    resultsTable->setColumnWidth(SearchResultsModel::DateColumn, 120);
    resultsTable->setColumnWidth(SearchResultsModel::WeekdayColumn, 92);
    resultsTable->horizontalHeader()->setStretchLastSection(true);
    resultsTable->setAccessibleName(QStringLiteral("Znalezione dni"));
    resultsTable->setTabKeyNavigation(false); // Tab leaves the list for the window's other controls
    connect(resultsTable, &QTableView::activated, this,
            [this](const QModelIndex& index) { resultsTableActivated(index.row()); });
    notFoundLabel = makeLabel(QStringLiteral("notFoundLabel"), QStringLiteral("Nie znaleziono."),
                              resultsTable->viewport(), 8, 8);
    notFoundLabel->adjustSize();
    notFoundLabel->hide();

    hintLabel = makeLabel(QStringLiteral("hintLabel"),
                          QStringLiteral("Enter lub dwukrotne kliknięcie pokazuje ten dzień."), this, 8, 350);
    makeWindowButtons<SearchWindow>(this, {{&closeButton,
                                            "closeButton",
                                            QStringLiteral("Zamknij"),
                                            QStringLiteral("Zamyka to okno"),
                                            {470, 344, 82, 25},
                                            &SearchWindow::closeButtonClick}});

    // Letters typed while a search runs wait in the event queue; the search that is due runs once,
    // after all of them.
    m_searchDue = new QTimer(this);
    m_searchDue->setSingleShot(true);
    m_searchDue->setInterval(0);
    connect(m_searchDue, &QTimer::timeout, this, &SearchWindow::search);
    // A long search's next slice, after the events that came during the last one.
    m_nextSlice = new QTimer(this);
    m_nextSlice->setSingleShot(true);
    m_nextSlice->setInterval(0);
    connect(m_nextSlice, &QTimer::timeout, this, &SearchWindow::searchSlice);
    setTabOrder(queryEdit, resultsTable);
    setTabOrder(resultsTable, closeButton);
}

// The days are read afresh at every showing; the last query stays, selected, so that typing
// replaces it and Enter repeats it.
void SearchWindow::windowShow() {
    dropSearch();
    m_onScreen = m_screen->EntryOnScreen();
    m_index = std::make_unique<DiarySearch::Index>(
        DiaryStats::everyDay(m_screen->diaryTable(), m_platform.regionalSettings(), &m_onScreen));
    search();
    queryEdit->selectAll();
    queryEdit->setFocus();
}

// A search not shown yet is left where it is: the new query makes a new one.
void SearchWindow::queryEditChange() {
    dropSearch();
    m_searchDue->start();
}

void SearchWindow::queryEditReturnPressed() {
    if (m_searchDue->isActive())
        search();
    if (searching())
        m_resultsFocusDue = true;
    else if (m_results->rowCount() > 0)
        resultsTable->setFocus();
}

void SearchWindow::search() {
    m_searchDue->stop();
    dropSearch();
    if (!m_index) {
        showFound({});
        return;
    }
    m_search = std::make_unique<DiarySearch::Search>(*m_index, queryEdit->text());
    searchSlice();
    // A search longer than a slice: the last results go at once, since they answer another query, and
    // nothing is said until the new ones come.
    if (searching()) {
        if (m_results->rowCount() > 0)
            m_results->setDays({});
        notFoundLabel->hide();
        hintLabel->hide();
        foundCountLabel->clear();
    }
}

void SearchWindow::searchSlice() {
    if (!m_search->advance()) {
        m_nextSlice->start();
        return;
    }
    const QList<DiarySearch::FoundDay> found = m_search->found();
    m_search.reset();
    showFound(found);
    if (std::exchange(m_resultsFocusDue, false) && m_results->rowCount() > 0)
        resultsTable->setFocus();
}

void SearchWindow::dropSearch() {
    m_nextSlice->stop();
    m_search.reset();
    m_resultsFocusDue = false;
}

void SearchWindow::showFound(const QList<DiarySearch::FoundDay>& found) {
    m_results->setDays(found);
    const bool asked = !queryEdit->text().trimmed().isEmpty();
    notFoundLabel->setVisible(asked && found.isEmpty());
    hintLabel->setVisible(!found.isEmpty());
    foundCountLabel->setText(
        !asked || found.isEmpty() ? QString() : QStringLiteral("Znalezione dni: %1").arg(found.size()));
    if (!found.isEmpty())
        resultsTable->setCurrentIndex(m_results->index(0, 0));
}

void SearchWindow::hideEvent(QHideEvent* event) {
    m_searchDue->stop();
    dropSearch();
    FramedWindow::hideEvent(event);
}

// Down in the query box goes to the results, on the first row, as Enter does.
bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == queryEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        queryEditReturnPressed();
        return true;
    }
    return FramedWindow::eventFilter(watched, event);
}

void SearchWindow::resultsTableActivated(int row) {
    const QDate date = m_results->dateOfRow(row);
    if (!date.isValid())
        return;
    m_screen->ShowDayInCalendar(date);
    close();
}

void SearchWindow::closeButtonClick() {
    close();
}
