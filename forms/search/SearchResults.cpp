#include "forms/search/SearchResults.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include "controls/FlatStyle.h"
#include "forms/main/PolishDateCaption.h"

namespace {

const QString Ellipsis = QStringLiteral("…");
const QString Separator = QStringLiteral("; ");
// The most characters of one field a line shows; a longer note is cut around its first occurrence.
constexpr int MostShown = 60;
constexpr int ShownBeforeOccurrence = 15;

// A field's text as the line shows it, appended to `line`: line breaks as blanks, and when it is
// longer than MostShown, the part around the first occurrence with "…" where it was cut.
void appendField(PlacesLine& line, const QString& text, const QList<std::pair<int, int>>& ranges) {
    int first = 0;
    int last = static_cast<int>(text.size());
    if (last > MostShown) {
        const int occurrence = ranges.isEmpty() ? 0 : ranges.first().first;
        first = std::max(0, std::min(occurrence - ShownBeforeOccurrence, last - MostShown));
        last = first + MostShown;
    }
    const int shift = static_cast<int>(line.text.size()) + (first > 0 ? 1 : 0) - first;
    if (first > 0)
        line.text += Ellipsis;
    for (int i = first; i < last; ++i) {
        const QChar ch = text.at(i);
        line.text += (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) ? QChar(QLatin1Char(' ')) : ch;
    }
    if (last < text.size())
        line.text += Ellipsis;
    for (const auto& [start, length] : ranges) {
        const int from = std::max(start, first);
        const int to = std::min(start + length, last);
        if (from < to)
            line.bold.append({from + shift, to - from});
    }
}

void appendLabel(PlacesLine& line, const QString& label) {
    if (!line.text.isEmpty())
        line.text += Separator;
    line.text += label;
}

const DiarySearch::FieldHit* hitOf(const DiarySearch::FoundDay& day, DiaryField field) {
    for (const DiarySearch::FieldHit& hit : day.hits)
        if (hit.field == field)
            return &hit;
    return nullptr;
}

} // namespace

PlacesLine placesLine(const DiarySearch::FoundDay& day) {
    PlacesLine line;
    const struct {
        DiaryField field;
        const char* label;
    } tests[] = {{DiaryField::TestSubject, "Sprawdzian: "},
                 {DiaryField::QuizSubject1, "Kartkówka: "},
                 {DiaryField::QuizSubject2, "Kartkówka: "}};
    for (const auto& test : tests) {
        if (const DiarySearch::FieldHit* hit = hitOf(day, test.field)) {
            appendLabel(line, QString::fromUtf8(test.label));
            appendField(line, hit->text, hit->ranges);
        }
    }
    // A lesson shows its subject with its marks, whichever of them holds a word.
    static const QList<std::pair<int, int>> NoRanges;
    for (int row = 1; row <= 8; ++row) {
        const DiarySearch::FieldHit* subject = hitOf(day, subjectField(row));
        const DiarySearch::FieldHit* marks = hitOf(day, markField(row));
        if (subject == nullptr && marks == nullptr)
            continue;
        appendLabel(line, QString());
        const QString subjectText = day.entry->text(subjectField(row)).trimmed();
        if (subject != nullptr)
            appendField(line, subject->text, subject->ranges);
        else
            appendField(line, subjectText.isEmpty() ? QStringLiteral("Lekcja %1").arg(row) : subjectText,
                        NoRanges);
        const QString marksText = day.entry->text(markField(row));
        if (!marksText.trimmed().isEmpty()) {
            line.text += QStringLiteral(": ");
            appendField(line, marksText, marks != nullptr ? marks->ranges : NoRanges);
        }
    }
    if (const DiarySearch::FieldHit* note = hitOf(day, DiaryField::OtherNote)) {
        appendLabel(line, QStringLiteral("Inne: "));
        appendField(line, note->text, note->ranges);
    }
    return line;
}

void SearchResultsModel::setDays(const QList<DiarySearch::FoundDay>& days) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(days.size());
    for (const DiarySearch::FoundDay& day : days)
        m_rows.append(
            {day.date, polishDateInText(day.date), polishWeekdayCaption(day.date), placesLine(day)});
    endResetModel();
}

QDate SearchResultsModel::dateOfRow(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row].date : QDate();
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row& row = m_rows[index.row()];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case DateColumn:
            return row.dateText;
        case WeekdayColumn:
            return row.weekday;
        case PlacesColumn:
            return row.places.text;
        }
    }
    if (role == BoldRangesRole && index.column() == PlacesColumn) {
        QList<int> ranges;
        for (const auto& [start, length] : row.places.bold)
            ranges << start << length;
        return QVariant::fromValue(ranges);
    }
    return QVariant();
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case DateColumn:
        return QStringLiteral("Data");
    case WeekdayColumn:
        return QStringLiteral("Dzień");
    case PlacesColumn:
        return QStringLiteral("Znalezione");
    }
    return QVariant();
}

namespace {

// One line of text with its bold ranges, laid out for drawing.
void layOut(QTextLayout& layout, const QString& text, const QList<int>& ranges, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    QList<QTextLayout::FormatRange> formats;
    for (int i = 0; i + 1 < ranges.size(); i += 2) {
        if (ranges[i] >= text.size())
            continue;
        QTextLayout::FormatRange range;
        range.start = ranges[i];
        range.length = std::min<int>(ranges[i + 1], static_cast<int>(text.size()) - ranges[i]);
        range.format.setFont(bold);
        formats << range;
    }
    layout.setText(text);
    layout.setFont(font);
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

} // namespace

void BoldRangesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The cell's background and selection as the table draws them, without the text.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const QString text = index.data(Qt::DisplayRole).toString();
    const QList<int> ranges = index.data(SearchResultsModel::BoldRangesRole).value<QList<int>>();
    const QRect area = option.rect.adjusted(3, 0, -3, 0);
    QTextLayout layout;
    layOut(layout, text, ranges, option.font);
    if (layout.lineAt(0).naturalTextWidth() > area.width()) {
        // Cut where the ellipsis still fits after the last character shown.
        const int room = area.width() - option.fontMetrics.horizontalAdvance(Ellipsis);
        const int cut = layout.lineAt(0).xToCursor(std::max(0, room), QTextLine::CursorOnCharacter);
        layOut(layout, text.left(cut) + Ellipsis, ranges, option.font);
    }
    painter->save();
    painter->setClipRect(option.rect);
    // The colours of the table's other columns: the program's text blue (the table's style sheet), or
    // the selection's text colour.
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    painter->setPen((option.state & QStyle::State_Selected)
                        ? option.palette.color(group, QPalette::HighlightedText)
                        : FlatStyle::TextBlue);
    const QTextLine line = layout.lineAt(0);
    layout.draw(painter, QPointF(area.left(), area.top() + (area.height() - line.height()) / 2));
    painter->restore();
}
