#pragma once

// What the pages of "Średnie ocen" share: the table cells and headings read aloud in full, the
// averages and predicted marks as the window writes them, and the drop-down lists' look.

#include <optional>

#include <QList>
#include <QString>

class QComboBox;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace AveragesLook {

// A column's heading: shown short, given in full to a screen reader and as the heading's hint.
struct Heading {
    QString shown;
    QString full;
};

// The six columns of a subject's averages and predicted marks, term 1, term 2 and the year.
QList<Heading> averageHeadings();

void setHeadings(QTableWidget* table, const QList<Heading>& headings);

// A read-only cell with its text as hint; `spoken`, when given, is what a screen reader says instead.
QTableWidgetItem* cell(const QString& text, bool centred = false, const QString& spoken = QString());

// An average as the window shows it, "4,75"; "-" (read "brak średniej") without one.
QTableWidgetItem* averageCell(std::optional<double> average);
// A predicted mark, "5"; "-" (read "brak oceny") without one.
QTableWidgetItem* predictedCell(int mark);

// "I" or "II".
QString termNumeral(int term);

// A drop-down list in the program's colours at its place, its accessible name given.
QComboBox* makeListBox(const QString& name, const QString& accessibleName, QWidget* parent, int x, int y,
                       int width);

} // namespace AveragesLook
