/*
 * Lists the homework book in a table and turns buttons, keys and shortcuts into changes of the
 * book. The handlers do not edit rows themselves: the book's changed signal leads to showItems,
 * which rebuilds the table and m_rowUids, the uid of each row. Handlers go from the current row to
 * a uid and from there to the item, so m_rowUids must match the rows. The last removed item waits
 * in m_removed until it is restored or another removal replaces it.
 */
#include "forms/homework/HomeworkWindow.h"

#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FormControls.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "forms/main/PolishDateCaption.h"
#include "homework/HomeworkBook.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

namespace {

// Overdue items in a dark orange that reads well on white; done ones faded.
const QColor OverdueText{0xC0, 0x50, 0x00};

// The order must match the header captions in createControls and the texts array in showItems.
// ColumnCount stands last so that it equals the number of columns.
enum Column { DueColumn, SubjectColumn, TextColumn, StateColumn, ColumnCount };

// "Wtorek, 10 listopada 2026"; "bez terminu" for an item from elsewhere that has none.
QString dueText(QDate due) {
    if (!due.isValid())
        return QStringLiteral("bez terminu");
    return polishWeekdayCaption(due) + QStringLiteral(", ") + polishDateInText(due);
}

// The first match wins, so a finished item reads "zrobione" whatever its due day. An unfinished
// one due today gets "na dziś", and one due tomorrow gets an empty text.
QString stateText(const HomeworkItem& item, QDate today) {
    if (item.done)
        return QStringLiteral("zrobione");
    if (item.overdue(today))
        return QStringLiteral("po terminie");
    if (item.due == today)
        return QStringLiteral("na dziś");
    return QString();
}

} // namespace

HomeworkWindow::HomeworkWindow(WindowPlatform& platform, DiaryScreen* screen, HomeworkBook& book)
    : FramedWindow(platform, screenWindowOf(screen),
                   {QStringLiteral("homeworkWindow"), QStringLiteral("Zadania domowe"), QSize(560, 396),
                    FlatStyle::White}),
      m_screen(screen), m_book(book) {}

void HomeworkWindow::createControls() {
    titleLabel = addDragHandle(makeLargeTitle(this));

    homeworkTable = makeReadOnlyTable(QStringLiteral("homeworkTable"),
                                      {QStringLiteral("Termin"), QStringLiteral("Przedmiot"),
                                       QStringLiteral("Zadanie"), QStringLiteral("Stan")},
                                      this, {8, 44, 544, 250});
    // The text takes what the day, the subject and the state leave of the width.
    homeworkTable->setColumnWidth(DueColumn, 165);
    homeworkTable->setColumnWidth(SubjectColumn, 110);
    homeworkTable->setColumnWidth(StateColumn, 80);
    // Otherwise the state column, being last, would take the spare width. The fixed columns use
    // 165 + 110 + 80 = 355 of the 544 pixels, and the text gets the rest, less the frame and a
    // vertical scroll bar.
    homeworkTable->horizontalHeader()->setStretchLastSection(false);
    homeworkTable->horizontalHeader()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    homeworkTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    homeworkTable->setAccessibleName(QStringLiteral("Zadania domowe"));
    homeworkTable->setAccessibleDescription(
        QStringLiteral("Spacja: zrobione, Delete: usuń, Ctrl+Z: cofnij usunięcie, Enter: pokaż dzień"));
    // Tab then moves on to the next control instead of stepping through the cells.
    homeworkTable->setTabKeyNavigation(false);
    // Lets eventFilter see Space and Delete before the table handles them.
    homeworkTable->installEventFilter(this);
    connect(homeworkTable, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { homeworkTableActivated(index.row()); });
    connect(homeworkTable, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
    // A child of the viewport, so the note lies over the area of the rows, below the header, and
    // its position is counted from there.
    emptyLabel = makeLabel(QStringLiteral("emptyLabel"), QStringLiteral("Nie masz zadań do zrobienia."),
                           homeworkTable->viewport(), 8, 8);
    emptyLabel->adjustSize();

    showDoneBox = new FlatCheckBox(QStringLiteral("showDoneBox"), QStringLiteral("Pokaż zrobione"), this);
    showDoneBox->setGeometry(10, 300, 200, 17);
    showDoneBox->setBorderColor(FlatStyle::TitleBlue);
    connect(showDoneBox, &QCheckBox::toggled, this,
            &HomeworkWindow::showItems); // also a screen reader's toggle

    leftAloneLabel = makeLabel(QStringLiteral("leftAloneLabel"), QString(), this, 10, 322);
    leftAloneLabel->setWordWrap(true);
    leftAloneLabel->setGeometry(10, 322, 540, 28);
    leftAloneLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    buildButtons();
    // These shortcuts work wherever the focus is in the window, unlike Space and Delete, which
    // count only on the table. They also call their handlers when the matching button is disabled,
    // so the handlers check for themselves.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &HomeworkWindow::undoButtonClick);
    auto* add = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this); // as in the main window
    connect(add, &QShortcut::activated, this, &HomeworkWindow::addButtonClick);
    // A hidden window can skip the rebuild because windowShow always does one.
    connect(&m_book, &HomeworkBook::changed, this, [this] {
        if (isVisible())
            showItems();
    });
}

void HomeworkWindow::buildButtons() {
    makeWindowButtons<HomeworkWindow>(
        this,
        {{&addButton,
          "addButton",
          QStringLiteral("Dodaj"),
          QStringLiteral("Dodaje zadanie zadane w dniu pokazanym w dzienniku (Ctrl+D)"),
          {8, 358, 82, 25},
          &HomeworkWindow::addButtonClick},
         {&doneButton,
          "doneButton",
          QStringLiteral("Zrobione"),
          QStringLiteral("Oznacza wybrane zadanie jako zrobione albo znów do zrobienia (Spacja)"),
          {96, 358, 100, 25},
          &HomeworkWindow::doneButtonClick},
         {&removeButton,
          "removeButton",
          QStringLiteral("Usuń"),
          QStringLiteral("Usuwa wybrane zadanie (Delete); „Cofnij” przywraca je"),
          {202, 358, 82, 25},
          &HomeworkWindow::removeButtonClick},
         {&undoButton,
          "undoButton",
          QStringLiteral("Cofnij"),
          QStringLiteral("Przywraca ostatnio usunięte zadanie (Ctrl+Z)"),
          {290, 358, 82, 25},
          &HomeworkWindow::undoButtonClick},
         {&closeButton,
          "closeButton",
          QStringLiteral("Zamknij"),
          QStringLiteral("Zamyka to okno"),
          {470, 358, 82, 25},
          &HomeworkWindow::closeButtonClick}},
        HintAs::ToolTipAndDescription);
}

// The book is loaded only if that has not happened yet, but the list is rebuilt each time, since
// changes made while the window was hidden were not shown.
void HomeworkWindow::windowShow() {
    if (!m_book.loaded())
        m_book.load();
    showItems();
    homeworkTable->setFocus();
}

void HomeworkWindow::showItems() {
    // Must be read before m_rowUids is cleared, since chosenUid looks it up there; later it would
    // be empty and the choice would jump to the first row.
    const QString chosen = chosenUid();
    const QDate today = m_platform.today();
    const bool withDone = showDoneBox->isChecked();
    homeworkTable->clearContents();
    // Changing the row count can move the current cell and so run updateButtons. With this list
    // already empty, chosenUid then returns no uid rather than one from the old rows.
    m_rowUids.clear();
    // These pointers lead into the book's own items, so they serve this rebuild only and must not
    // be kept across a change of the book.
    std::vector<const HomeworkItem*> shown;
    for (const HomeworkItem& item : m_book.items())
        if (withDone || !item.done)
            shown.push_back(&item);
    homeworkTable->setRowCount(static_cast<int>(shown.size()));
    for (int row = 0; row < static_cast<int>(shown.size()); ++row) {
        const HomeworkItem& item = *shown[row];
        const QString texts[ColumnCount] = {dueText(item.due), item.subject, item.text,
                                            stateText(item, today)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* cell = new QTableWidgetItem(texts[column]);
            // The text cell adds the item's description, if there is one; the other cells repeat
            // their own text, which helps when a column cuts it short.
            cell->setToolTip(column == TextColumn && !item.description.isEmpty()
                                 ? item.text + QLatin1Char('\n') + item.description
                                 : texts[column]);
            if (item.overdue(today))
                cell->setForeground(OverdueText);
            else if (item.done)
                cell->setForeground(FlatStyle::SkyBlue);
            // The table takes ownership of the cell and deletes it at the next clearContents.
            homeworkTable->setItem(row, column, cell);
        }
        // Added in row order, so m_rowUids[row] belongs to that row. Letting the table sort itself
        // would break this link.
        m_rowUids << item.uid;
    }
    emptyLabel->setVisible(shown.empty());
    leftAloneLabel->setText(m_book.leftAloneNote());
    chooseRowOf(chosen);
    // Called directly because currentCellChanged is not sent when the current cell stays in place,
    // as when an item is marked done in its row, nor when the list is empty.
    updateButtons();
}

// Selects the item with this uid, or the first row when it is not listed, for example after an
// item was marked done while finished ones are hidden.
void HomeworkWindow::chooseRowOf(const QString& uid) {
    if (m_rowUids.isEmpty())
        return;
    const int row = m_rowUids.indexOf(uid);
    homeworkTable->setCurrentCell(row >= 0 ? row : 0, 0);
}

// Gives an empty string when there is no table yet, no current row, or a row that m_rowUids does
// not cover, as in the middle of a rebuild.
QString HomeworkWindow::chosenUid() const {
    const int row = homeworkTable != nullptr ? homeworkTable->currentRow() : -1;
    return row >= 0 && row < m_rowUids.size() ? m_rowUids[row] : QString();
}

void HomeworkWindow::updateButtons() {
    const HomeworkItem* item = m_book.find(chosenUid());
    doneButton->setEnabled(item != nullptr);
    removeButton->setEnabled(item != nullptr);
    // The caption names what a click will do, so a finished item offers "Do zrobienia".
    doneButton->setText(item != nullptr && item->done ? QStringLiteral("Do zrobienia")
                                                      : QStringLiteral("Zrobione"));
    undoButton->setEnabled(m_removed.has_value());
}

bool HomeworkWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == homeworkTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare key counts; Shift+Delete, for one, goes on to the table. Returning true
        // keeps the table from acting on the same key press.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            doneButtonClick();
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeButtonClick();
            return true;
        }
    }
    return FramedWindow::eventFilter(watched, event);
}

void HomeworkWindow::addButtonClick() {
    // The command is optional; while it is unset, the button and Ctrl+D do nothing.
    if (m_addCommand)
        m_addCommand();
}

void HomeworkWindow::doneButtonClick() {
    const HomeworkItem* item = m_book.find(chosenUid());
    if (item == nullptr)
        return;
    // The uid and the new state are copied out first, so the change does not depend on a pointer
    // into the list being changed.
    const QString uid = item->uid;
    const bool done = !item->done;
    // The time is built from the platform's day and clock as local time, then converted: 18:30 in
    // a zone one hour ahead of UTC is passed as 17:30.
    runGuarded(m_platform,
               [&] { m_book.setDone(uid, done, QDateTime(m_platform.today(), m_platform.now()).toUTC()); });
}

void HomeworkWindow::removeButtonClick() {
    const QString uid = chosenUid();
    if (uid.isEmpty())
        return;
    // Remembered before the removal, because the rebuild that follows moves the current cell.
    const int row = homeworkTable->currentRow();
    runGuarded(m_platform, [&] {
        // Replaced only when an item was really removed, so a failed attempt keeps the earlier one
        // for undo. Just one item is held: a second removal takes the place of the first.
        if (std::optional<HomeworkItem> removed = m_book.remove(uid))
            m_removed = removed;
    });
    updateButtons(); // the list followed the book already; "Cofnij" follows what was removed
    // Stays at the same position, or at the new last row. Removing row 2 of three leaves two rows,
    // and min(2, 1) picks row 1; removing row 0 picks the item that moved up into it.
    if (!m_rowUids.isEmpty())
        homeworkTable->setCurrentCell(std::min(row, static_cast<int>(m_rowUids.size()) - 1), 0);
}

void HomeworkWindow::undoButtonClick() {
    if (!m_removed)
        return;
    // Copied because m_removed is reset on success while the uid is still needed below.
    const HomeworkItem item = *m_removed;
    // If the restore fails, m_removed stays filled and "Cofnij" can be tried again.
    if (runGuarded(m_platform, [&] { m_book.restore(item); }))
        m_removed.reset();
    chooseRowOf(item.uid);
    updateButtons();
}

// Closes the window and shows the item's due day in the diary. Without a screen, a matching item
// or a valid due day there is nothing to show, and the window stays open.
void HomeworkWindow::homeworkTableActivated(int row) {
    if (row < 0 || row >= m_rowUids.size() || m_screen == nullptr)
        return;
    const HomeworkItem* item = m_book.find(m_rowUids[row]);
    if (item == nullptr || !item->due.isValid())
        return;
    // Copied before closing, so the last step does not rely on the pointer into the book.
    const QDate due = item->due;
    close();
    m_screen->ShowDayInCalendar(due);
}

void HomeworkWindow::closeButtonClick() {
    close();
}
