#include "forms/statistics/AveragesLook.h"

#include <QComboBox>
#include <QTableWidget>

#include "controls/FlatStyle.h"
#include "diary/DiaryStats.h"
#include "school/marks/SchoolMarks.h"

namespace AveragesLook {

QList<Heading> averageHeadings() {
    return {{QStringLiteral("Śr. I"), QStringLiteral("Średnia – I okres")},
            {QStringLiteral("Ocena I"), QStringLiteral("Przewidywana ocena – I okres")},
            {QStringLiteral("Śr. II"), QStringLiteral("Średnia – II okres")},
            {QStringLiteral("Ocena II"), QStringLiteral("Przewidywana ocena – II okres")},
            {QStringLiteral("Śr. roczna"), QStringLiteral("Średnia roczna")},
            {QStringLiteral("Roczna"), QStringLiteral("Przewidywana ocena roczna")}};
}

void setHeadings(QTableWidget* table, const QList<Heading>& headings) {
    table->setColumnCount(int(headings.size()));
    for (int column = 0; column < headings.size(); ++column) {
        auto* item = new QTableWidgetItem(headings[column].shown);
        item->setData(Qt::AccessibleTextRole, headings[column].full);
        item->setToolTip(headings[column].full);
        table->setHorizontalHeaderItem(column, item);
    }
}

QTableWidgetItem* cell(const QString& text, bool centred, const QString& spoken) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    item->setToolTip(spoken.isEmpty() ? text : spoken);
    if (!spoken.isEmpty())
        item->setData(Qt::AccessibleTextRole, spoken);
    return item;
}

QTableWidgetItem* averageCell(std::optional<double> average) {
    if (!average)
        return cell(QStringLiteral("-"), true, QStringLiteral("brak średniej"));
    return cell(DiaryStats::averageText(SchoolMarks::roundedAverage(*average)), true);
}

QTableWidgetItem* predictedCell(int mark) {
    if (mark <= 0)
        return cell(QStringLiteral("-"), true, QStringLiteral("brak oceny"));
    return cell(QString::number(mark), true);
}

QString termNumeral(int term) {
    return term == 1 ? QStringLiteral("I") : QStringLiteral("II");
}

QComboBox* makeListBox(const QString& name, const QString& accessibleName, QWidget* parent, int x, int y,
                       int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, width, 21);
    box->setAccessibleName(accessibleName);
    box->setFont(FlatStyle::programFont());
    box->setStyleSheet(
        QStringLiteral("QComboBox { border: 1px solid %1; background: %2; color: %3; padding: 0px 4px; }"
                       "QComboBox:focus { border-color: %4; }"
                       "QComboBox::drop-down { border: none; width: 16px; }"
                       "QComboBox QAbstractItemView { border: 1px solid %4; background: %2; color: %3;"
                       " selection-background-color: %5; selection-color: %3; }")
            .arg(FlatStyle::cssColor(FlatStyle::SkyBlue), FlatStyle::cssColor(FlatStyle::White),
                 FlatStyle::cssColor(FlatStyle::TextBlue), FlatStyle::cssColor(FlatStyle::TitleBlue),
                 FlatStyle::cssColor(FlatStyle::FocusBlue)));
    return box;
}

} // namespace AveragesLook
