#pragma once

// The window "Szukaj w dzienniku": the days whose entry holds every word typed, newest first, with
// where the words stand in each. It searches the main window's table with the entry on screen in
// place of its stored day, as the fields hold it at the showing; it stores nothing itself. The
// results follow the typing: letters typed faster than the search answers make one search. A search
// goes a slice at a time (DiarySearch::Search), the window handling its events between slices, so that
// no query holds it for more than a slice, however long; the results of a search overtaken by a new
// query are dropped unseen. Enter in the query box goes to the results; Enter or a double click on a row
// shows that day in the main window as a click in its calendar does (the day on screen is stored first) and
// closes the window.

#include <memory>

#include "controls/FramedWindow.h"
#include "diary/DiaryEntry.h"
#include "diary/DiarySearch.h"

class BoldRangesDelegate;
class FlatButton;
class FlatEdit;
class QLabel;
class QTableView;
class QTimer;
class DiaryScreen;
class SearchResultsModel;

class SearchWindow : public FramedWindow {
public:
    SearchWindow(WindowPlatform& platform, DiaryScreen* screen);
    ~SearchWindow() override;

    void windowShow() override;
    void queryEditChange();        // the query was changed: a search is due
    void queryEditReturnPressed(); // the search now, then the results take the focus
    void search();                 // the search that is due starts now, with its first slice
    void resultsTableActivated(int row);
    void closeButtonClick(); // "Zamknij"

    QLabel* titleLabel = nullptr; // the title
    QLabel* queryLabel = nullptr; // "Szukaj:"
    FlatEdit* queryEdit = nullptr;
    QLabel* foundCountLabel = nullptr; // how many days were found
    QLabel* notFoundLabel = nullptr;   // "Nie znaleziono."
    QLabel* hintLabel = nullptr;
    QTableView* resultsTable = nullptr;
    FlatButton* closeButton = nullptr;

    bool searching() const { return m_search != nullptr; } // a search started and not done

protected:
    void createControls() override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchSlice();
    void dropSearch();
    void showFound(const QList<DiarySearch::FoundDay>& found);

    DiaryScreen* m_screen;
    TDiaryEntry m_onScreen;
    std::unique_ptr<DiarySearch::Index> m_index;
    SearchResultsModel* m_results = nullptr;
    BoldRangesDelegate* m_placesDelegate = nullptr;
    QTimer* m_searchDue = nullptr;
    std::unique_ptr<DiarySearch::Search> m_search; // after m_index: it goes first
    QTimer* m_nextSlice = nullptr;
    bool m_resultsFocusDue = false; // Enter came while the search ran
};
