#pragma once

// The look shared by the windows of lists and the export window: a read-only table in the program's
// colours and the window's large title.

#include <QRect>
#include <QStringList>

class QLabel;
class QTableView;
class QTableWidget;
class QWidget;

// A read-only table in the program's colours: blue heading, blue text on white, whole rows selected.
QTableWidget* makeReadOnlyTable(const QString& name, const QStringList& headings, QWidget* parent,
                                const QRect& place);
// The same look for a view of a model of its own.
void styleReadOnlyTable(QTableView* table, const QString& name, const QRect& place);
// The window's title, titleLabel: its windowTitle() in large bold letters in the title blue.
QLabel* makeLargeTitle(QWidget* window);
