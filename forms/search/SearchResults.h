#pragma once

#include <utility>

#include <QAbstractTableModel>
#include <QList>
#include <QStyledItemDelegate>

#include "diary/DiarySearch.h"

// The line that says where a found day holds the words: its places in record order, "; " between
// them — "Sprawdzian: …", "Kartkówka: …", a lesson's subject with its marks ("Chemia: 2 4"), "Inne: …"
// — with the words' occurrences as ranges to be shown in bold. A long text is cut around its first
// occurrence and the cuts are marked with "…"; a note's line breaks show as blanks.
struct PlacesLine {
    QString text;
    QList<std::pair<int, int>> bold; // start and length in `text`
};
PlacesLine placesLine(const DiarySearch::FoundDay& day);

// The found days as rows: the date in words, the weekday, the places line. The places column gives
// its bold ranges through BoldRangesRole (start, length, start, length, …).
class SearchResultsModel : public QAbstractTableModel {
public:
    enum Column { DateColumn, WeekdayColumn, PlacesColumn, ColumnCount };
    static constexpr int BoldRangesRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setDays(const QList<DiarySearch::FoundDay>& days);
    QDate dateOfRow(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        QDate date;
        QString dateText;
        QString weekday;
        PlacesLine places;
    };
    QList<Row> m_rows;
};

// Draws the places column: the line in the table's colours with its ranges in bold, cut with "…" at
// the right when the column is narrower than the line.
class BoldRangesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
