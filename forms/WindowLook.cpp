/*
 * Sets up read-only tables and window titles in the program's colours. A table made here goes
 * through the same styling function that callers can use on a view of their own.
 */
#include "forms/WindowLook.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "controls/FlatStyle.h"
#include "controls/FormControls.h"

QTableWidget* makeReadOnlyTable(const QString& name, const QStringList& headings, QWidget* parent,
                                const QRect& place) {
    // Starts without rows, with one column for each heading; the parent widget owns the table.
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    styleReadOnlyTable(table, name, place);
    return table;
}

void styleReadOnlyTable(QTableView* table, const QString& name, const QRect& place) {
    table->setObjectName(name);
    table->setGeometry(place);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(18);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setFixedHeight(20);
    // This stops editing by the user only; code can still fill the cells.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    // The seven colours are put in by one call, in order. %1 serves as both table border and
    // heading background, %4 as both table background and heading text.
    table->setStyleSheet(
        QStringLiteral("QTableWidget { border: 1px solid %1; gridline-color: %2; color: %3; background: %4;"
                       " selection-background-color: %5; selection-color: %6; }"
                       "QHeaderView::section { background: %1; color: %4; border: none;"
                       " border-right: 1px solid %7; padding: 0px 3px; font-weight: bold; }")
            .arg(FlatStyle::cssColor(FlatStyle::TitleBlue), FlatStyle::cssColor(FlatStyle::PaleBlue),
                 FlatStyle::cssColor(FlatStyle::TextBlue), FlatStyle::cssColor(FlatStyle::White),
                 FlatStyle::cssColor(FlatStyle::FocusBlue), FlatStyle::cssColor(FlatStyle::FrameBlue),
                 FlatStyle::cssColor(FlatStyle::GridBlue)));
}

// The title is read once, here, so the window title must be set before the call.
QLabel* makeLargeTitle(QWidget* window) {
    QLabel* title = makeLabel(QStringLiteral("titleLabel"), window->windowTitle(), window, 12, 8, true,
                              FlatStyle::TitleBlue);
    title->setFont(FlatStyle::programFont(22, true));
    // A new font does not resize a label by itself, so the size is taken after it.
    title->adjustSize();
    return title;
}
