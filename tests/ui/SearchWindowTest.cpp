#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "forms/search/SearchResults.h"
#include "support/TestFiles.h"
#include "ui/StatsWindowHarness.h"

namespace {

const char* const LongNote = "Wycieczka do ogrodu zoologicznego w Poznaniu: najpierw słonie i żyrafy, potem "
                             "terrarium, gdzie siedział stary żółw z Galapagos, a na końcu lody.";

// Today is 5 March 2004; the day on screen holds "Matematyka" as its test until a test types over it.
const QByteArray Diary = diaryOf({
    {"2004-03-05", {{"Fizyka", "3"}}, "Matematyka"},
    {"2003-12-01", {{"chemia", "5 2"}}, "", "", "", LongNote},
    {"2004-03-01", {{"Chemia", "2"}, {"Polski", "4"}}, "Historia", "", "", "Zwierzęta: zolw i jeż"},
    {"2004-02-10", {{"Biologia", "4"}}, "", "ŻÓŁW błotny"},
});

struct SearchHarness : StatsWindowHarness {
    SearchHarness() : StatsWindowHarness(Diary) {}

    // Each row as "date|weekday|places", the places' bold parts in [brackets].
    QStringList rows() const {
        QStringList rows;
        const QAbstractItemModel* model = searchWindow->resultsTable->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex places = model->index(row, SearchResultsModel::PlacesColumn);
            QString line = places.data().toString();
            const QList<int> bold = places.data(SearchResultsModel::BoldRangesRole).value<QList<int>>();
            for (int i = static_cast<int>(bold.size()) - 2; i >= 0; i -= 2)
                line.insert(bold[i] + bold[i + 1], QLatin1Char(']')).insert(bold[i], QLatin1Char('['));
            rows << model->index(row, SearchResultsModel::DateColumn).data().toString() + QLatin1Char('|') +
                        model->index(row, SearchResultsModel::WeekdayColumn).data().toString() +
                        QLatin1Char('|') + line;
        }
        return rows;
    }
    // Types over the query as a keyboard does, Polish letters included, and lets the search run.
    void type(const QString& query) {
        searchWindow->queryEdit->selectAll();
        for (const QChar ch : query) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(searchWindow->queryEdit, &press);
            QApplication::sendEvent(searchWindow->queryEdit, &release);
        }
        if (query.isEmpty())
            QTest::keyClick(searchWindow->queryEdit, Qt::Key_Delete);
        QApplication::processEvents();
    }
};

} // namespace

TEST(SearchWindow, FindsEveryDayWithAllTheWordsNewestFirstWithTheEntryOnScreenInItsPlace) {
    SearchHarness h;
    // Typed over today's "Matematyka", not stored.
    h.form->entryEditor().testField()->setText(QStringLiteral("Żółwie"));
    const struct {
        const char* query;
        QStringList rows;
    } cases[] = {
        {"zolw", strings({"5 marca 2004|Piątek|Sprawdzian: [Żółw]ie",
                          "1 marca 2004|Poniedziałek|Inne: Zwierzęta: [zolw] i jeż",
                          "10 lutego 2004|Wtorek|Kartkówka: [ŻÓŁW] błotny",
                          "1 grudnia 2003|Poniedziałek|Inne: …ium, gdzie siedział stary [żółw] z Galapagos, "
                          "a na końcu lody."})},
        {"CHEMIA 2",
         strings({"1 marca 2004|Poniedziałek|[Chemia]: [2]", "1 grudnia 2003|Poniedziałek|[chemia]: 5 [2]"})},
        {"4 polski", strings({"1 marca 2004|Poniedziałek|[Polski]: [4]"})},
        {"matematyka", {}}, // only in the stored day that the entry on screen replaces
        // A note is cut around the first word found in it; a word beyond the cut is not shown.
        {"żółw ogrodu",
         strings({"1 grudnia 2003|Poniedziałek|Inne: Wycieczka do [ogrodu] zoologicznego w Poznaniu: "
                  "najpierw słoni…"})},
        {"", {}},
        {"   ", {}},
    };
    h.whileOpen("FlatButton33", [&](QDialog&) {
        EXPECT_EQ(h.searchWindow->focusWidget(), h.searchWindow->queryEdit);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.query);
            h.type(QString::fromUtf8(c.query));
            const QStringList rows = h.rows();
            EXPECT_EQ(rows, c.rows);
            const bool asked = !QString::fromUtf8(c.query).trimmed().isEmpty();
            EXPECT_EQ(h.searchWindow->notFoundLabel->isVisible(), asked && rows.isEmpty());
            if (!rows.isEmpty()) {
                EXPECT_EQ(h.searchWindow->notFoundLabel->text(), QStringLiteral("Nie znaleziono."));
                EXPECT_EQ(h.searchWindow->resultsTable->currentIndex().row(), 0);
                EXPECT_EQ(h.searchWindow->foundCountLabel->text(),
                          QStringLiteral("Znalezione dni: %1").arg(rows.size()));
            }
        }
    });
    EXPECT_EQ(readFileBytes(h.diaryPath()), Diary);
}

TEST(SearchWindow, LettersTypedBeforeTheSearchAnswersMakeOneSearch) {
    SearchHarness h;
    h.whileOpen("FlatButton33", [&](QDialog&) {
        // On this small diary a search is done in its first slice: each search shows its results once.
        QSignalSpy shown(h.searchWindow->resultsTable->model(), &QAbstractItemModel::modelReset);
        QTest::keyClicks(h.searchWindow->queryEdit, QStringLiteral("chemia"));
        QApplication::processEvents();
        EXPECT_EQ(shown.count(), 1);
        EXPECT_EQ(h.rows().size(), 2);
        QTest::keyClick(h.searchWindow->queryEdit, Qt::Key_Backspace);
        QTest::keyClick(h.searchWindow->queryEdit, Qt::Key_Return); // Enter searches at once
        EXPECT_EQ(shown.count(), 2);
        QApplication::processEvents();
        EXPECT_EQ(shown.count(), 2);
    });
}

TEST(SearchWindow, EnterTwiceOrADoubleClickShowsTheFoundDayAfterStoringTheOneOnScreen) {
    for (bool byKeys : {true, false}) {
        SCOPED_TRACE(byKeys ? "Enter, Enter" : "double click");
        SearchHarness h;
        h.form->entryEditor().noteField()->setPlainText(QStringLiteral("typed today"));
        h.whileOpen("FlatButton33", [&](QDialog& window) {
            h.type(QStringLiteral("błotny"));
            if (byKeys) {
                QTest::keyClick(h.searchWindow->queryEdit, Qt::Key_Return);
                ASSERT_TRUE(h.searchWindow->resultsTable->hasFocus());
                QTest::keyClick(h.searchWindow->resultsTable, Qt::Key_Return);
            } else {
                QApplication::processEvents();
                QTableView* table = h.searchWindow->resultsTable;
                const QRect cell = table->visualRect(table->model()->index(0, 2));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            }
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(h.form->calendar().widget()->selectedDate(), QDate(2004, 2, 10));
        EXPECT_EQ(h.form->entryEditor().quizFields()[0]->text(), QStringLiteral("ŻÓŁW błotny"));
        TDiaryEntry stored; // today's record, first in the file, with what was typed
        std::copy_n(readFileBytes(h.diaryPath()).constData(), TDiaryEntry::Size, stored.bytes.data());
        EXPECT_EQ(stored.text(DiaryField::OtherNote), QStringLiteral("typed today"));
    }
}

TEST(SearchWindow, CtrlFOpensItFromAnyFieldAndEscapeOrZamknijClosesIt) {
    SearchHarness h;
    for (QWidget* field : {static_cast<QWidget*>(h.form->entryEditor().testField()),
                           static_cast<QWidget*>(h.form->entryEditor().subjectFields()[3]),
                           static_cast<QWidget*>(h.form->entryEditor().noteField()),
                           static_cast<QWidget*>(h.form->notesPad().field())}) {
        SCOPED_TRACE(field->objectName().toStdString());
        QApplication::setActiveWindow(h.form);
        field->setFocus();
        bool closedByEscape = false;
        h.whileModal([&] { QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier); },
                     [&](QDialog& window) {
                         EXPECT_EQ(window.windowTitle(), QStringLiteral("Szukaj w dzienniku"));
                         QTest::keyClick(h.searchWindow->queryEdit, Qt::Key_Escape);
                         closedByEscape = !window.isVisible();
                     });
        EXPECT_TRUE(closedByEscape);
    }
    h.whileOpen("FlatButton33", [&](QDialog& window) {
        QTest::mouseClick(h.searchWindow->closeButton, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
}

namespace {

// Every day of a full diary holds this note; a tenth of them "wycieczka" too, a twentieth "kino" as well.
const char* const CommonNote = "Przynieść zeszyt do ćwiczeń i ołówek, jutro kartkówka z ułamków.";

QDate fullDiaryDay(int k) {
    return QDate(2004, 3, 4).addDays(1 - k);
}

QByteArray fullDiary() {
    QByteArray file;
    for (int k = 1; k <= DiaryTable::SlotCount; ++k) {
        TDiaryEntry entry;
        entry.setText(DiaryField::EntryDate, fullDiaryDay(k).toString(Qt::ISODate));
        entry.setText(subjectField(1), QStringLiteral("Matematyka"));
        entry.setText(markField(1), QStringLiteral("4"));
        QString note = QString::fromUtf8(CommonNote);
        if (k % 10 == 0)
            note += QStringLiteral(" Wycieczka");
        if (k % 20 == 0)
            note += QStringLiteral(", potem kino.");
        entry.setText(DiaryField::OtherNote, note);
        file.append(entry.bytes.data(), TDiaryEntry::Size);
    }
    return file;
}

// A pasted query of about 32 KB: every piece of two or more letters of the common note's words, each
// in every day, and "wycieczka", over and over.
QString hugeQuery() {
    QStringList pieces;
    for (const QString& word : QString::fromUtf8(CommonNote).split(QLatin1Char(' '))) {
        const QString letters =
            word.chopped(word.endsWith(QLatin1Char(',')) || word.endsWith(QLatin1Char('.')) ? 1 : 0);
        for (int from = 0; from < letters.size(); ++from)
            for (int length = 2; from + length <= letters.size(); ++length)
                pieces << letters.mid(from, length);
    }
    pieces << QStringLiteral("WYCIECZKA");
    QString query;
    for (int i = 0; query.size() < 32'000; ++i)
        query += pieces[i % pieces.size()] + QLatin1Char(' ');
    return query;
}

} // namespace

// A 32 KB query pasted on a full diary: the window handles its events while the search goes on, keys
// typed meanwhile change the query, the search of the query they replaced shows nothing, and the new
// one's days come, the results taking the focus for the Enter typed with them.
TEST(SearchWindow, AHugeQueryOnAFullDiaryLeavesTheWindowHandlingKeysAndOnlyItsLastSearchIsShown) {
    StatsWindowHarness h(fullDiary());
    h.whileOpen("FlatButton33", [&](QDialog&) {
        SearchWindow& window = *h.searchWindow;
        const auto* results = static_cast<const SearchResultsModel*>(window.resultsTable->model());
        int turns = 0; // turns of the window's event loop, counted by a timer of its own
        int turnsWhenTyped = -1;
        QTimer turn;
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            ++turns;
            if (turnsWhenTyped < 0 && window.searching()) {
                turnsWhenTyped = turns; // typed while the pasted query's search runs
                QTest::keyClick(window.queryEdit, Qt::Key_End);
                QTest::keyClicks(window.queryEdit, QStringLiteral(" kino"));
                QTest::keyClick(window.queryEdit, Qt::Key_Return);
            }
        });
        QList<std::pair<int, int>> shown; // rows and turns at each showing of results
        QObject::connect(results, &QAbstractItemModel::modelReset, [&] {
            shown.append({results->rowCount(), turns});
        });
        turn.start();

        window.queryEdit->setText(hugeQuery()); // pasted
        ASSERT_GE(window.queryEdit->text().size(), 32'000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty() && shown.last().first > 0; }, 60'000));
        turn.stop();

        ASSERT_GT(turnsWhenTyped, 0) << "no key was typed while the pasted query was searched";
        for (const auto& [rows, atTurn] : shown)
            EXPECT_TRUE(rows == 0 || rows == 150) << rows << " rows shown at turn " << atTurn;
        EXPECT_EQ(shown.size(), 1) << "the days were shown more than once: a search ran again";
        EXPECT_GE(shown.last().second - turnsWhenTyped, 3) << "the last search held the window";
        QList<QDate> dates;
        for (int row = 0; row < results->rowCount(); ++row)
            dates << results->dateOfRow(row);
        QList<QDate> expected;
        for (int k = 20; k <= DiaryTable::SlotCount; k += 20)
            expected << fullDiaryDay(k);
        EXPECT_EQ(dates, expected);
        EXPECT_EQ(window.foundCountLabel->text(), QStringLiteral("Znalezione dni: 150"));
        EXPECT_TRUE(window.resultsTable->hasFocus());
    });
}

TEST(SearchWindow, APlacesLineShowsALessonsSubjectWithItsMarksAndCutsLongTexts) {
    TDiaryEntry entry;
    entry.setText(subjectField(2), QStringLiteral("Chemia"));
    entry.setText(markField(2), QStringLiteral("2 4"));
    entry.setText(markField(5), QStringLiteral("1"));
    entry.setText(DiaryField::OtherNote, QStringLiteral("Pierwsza linia\r\ndruga linia"));
    DiarySearch::FoundDay day;
    day.entry = &entry;
    day.hits = {{markField(2), QStringLiteral("2 4"), {{0, 1}}},
                {markField(5), QStringLiteral("1"), {{0, 1}}},
                {DiaryField::OtherNote, QStringLiteral("Pierwsza linia\r\ndruga linia"), {{16, 5}}}};
    const PlacesLine line = placesLine(day);
    EXPECT_EQ(line.text, QStringLiteral("Chemia: 2 4; Lekcja 5: 1; Inne: Pierwsza linia  druga linia"));
    QStringList bold;
    for (const auto& [start, length] : line.bold)
        bold << line.text.mid(start, length);
    EXPECT_EQ(bold, strings({"2", "1", "druga"}));
}
