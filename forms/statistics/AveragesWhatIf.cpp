// The page "Co muszę dostać?" of the window "Średnie ocen".

#include <iterator>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FormControls.h"
#include "forms/WindowLook.h"
#include "forms/statistics/AveragesLook.h"
#include "forms/statistics/AveragesWindow.h"

using namespace SchoolMarks;

namespace {

// The order is that of categoryBox's rows: showWhatIfSubjects fills the box from this array, and
// chosenKind turns the row back into a category by the same index, so row 1 gives Quiz. A fourth
// category also needs the upper bound 2 in chosenKind raised.
const Category Categories[] = {Category::Test, Category::Quiz, Category::Ordinary};
// These follow the captions buildWhatIfPage adds to goalBox by hand, row 0 for Term1 and row 2 for
// Year. Reorder both together, or the answer speaks of another goal than the one picked.
const Period Goals[] = {Period::Term1, Period::Term2, Period::Year};

// "ocena ze sprawdzianu", as the answer names a mark of the category.
QString markOf(Category category) {
    switch (category) {
    case Category::Test:
        return QStringLiteral("ocena ze sprawdzianu");
    case Category::Quiz:
        return QStringLiteral("ocena z kartkówki");
    default:
        // Ordinary, and whatever category may be added later, falls through to the plain name
        // after the switch.
        break;
    }
    return QStringLiteral("zwykła ocena");
}

// The predicted mark of each period, in the nominative and in the genitive; the year's last.
const struct {
    Period goal;
    const char* name;
    // The genitive is needed after "nie podniesie" in the answer that one mark is not enough; the
    // other answers take the nominative.
    const char* of;
} PredictedNames[] = {
    {Period::Term1, "przewidywana ocena za I okres", "przewidywanej oceny za I okres"},
    {Period::Term2, "przewidywana ocena za II okres", "przewidywanej oceny za II okres"},
    {Period::Year, "przewidywana ocena roczna", "przewidywanej oceny rocznej"},
};

// The reference points into the namespace's own array, so it stays valid after the return.
const auto& predictedNames(Period goal) {
    for (const auto& names : PredictedNames)
        if (names.goal == goal)
            return names;
    // A goal missing from the table gets the last row, which is why the year's names must stay
    // last.
    return PredictedNames[std::size(PredictedNames) - 1];
}
QString predictedName(Period goal) {
    // The names are plain char literals with Polish letters in them, so they have to be decoded as
    // UTF-8; Latin-1 would garble them.
    return QString::fromUtf8(predictedNames(goal).name);
}
QString predictedOf(Period goal) {
    return QString::fromUtf8(predictedNames(goal).of);
}

// Columns 1 to 6 are three pairs of average and predicted mark, for term 1, term 2 and the year.
// They must keep the order of AveragesLook::averageHeadings, which buildWhatIfPage puts after the
// name column. The table takes ownership of the items and deletes the ones they replace.
void fillRow(QTableWidget* table, int row, const QString& name, const TermAverages& averages,
             const PredictedMarks& predicted) {
    table->setItem(row, 0, AveragesLook::cell(name));
    table->setItem(row, 1, AveragesLook::averageCell(averages.term1));
    table->setItem(row, 2, AveragesLook::predictedCell(predicted.term1));
    table->setItem(row, 3, AveragesLook::averageCell(averages.term2));
    table->setItem(row, 4, AveragesLook::predictedCell(predicted.term2));
    table->setItem(row, 5, AveragesLook::averageCell(averages.year));
    table->setItem(row, 6, AveragesLook::predictedCell(predicted.year));
}

} // namespace

// The page is made without a parent; createControls hands it to the stack, which takes it over.
// The boxes are connected at the end, after they are filled, because the first item added to an
// empty box already changes its index and would run showWhatIf before the table and the answer's
// label exist.
QWidget* AveragesWindow::buildWhatIfPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("whatIfPage"));
    // The buddy is the control the caption names, so a control has to be made before its label.
    const auto label = [page](const char* name, const QString& caption, int x, int y, QWidget* buddy) {
        QLabel* made = makeLabel(QLatin1String(name), caption, page, x, y, true, FlatStyle::TitleBlue);
        made->setBuddy(buddy);
        return made;
    };

    whatIfSubjectBox = AveragesLook::makeListBox(QStringLiteral("whatIfSubjectBox"),
                                                 QStringLiteral("Przedmiot"), page, 96, 0, 240);
    label("whatIfSubjectLabel", QStringLiteral("Przedmiot:"), 0, 4, whatIfSubjectBox);
    categoryBox = AveragesLook::makeListBox(QStringLiteral("categoryBox"), QStringLiteral("Rodzaj oceny"),
                                            page, 96, 30, 170);
    label("categoryLabel", QStringLiteral("Rodzaj oceny:"), 0, 34, categoryBox);
    termBox = AveragesLook::makeListBox(QStringLiteral("termBox"), QStringLiteral("Okres nowej oceny"), page,
                                        330, 30, 90);
    // Row 0 must stay term 1: chosenKind and showWhatIfSubjects translate between row and term
    // number by hand.
    termBox->addItems({QStringLiteral("I okres"), QStringLiteral("II okres")});
    label("termLabel", QStringLiteral("Okres:"), 282, 34, termBox);
    goalBox = AveragesLook::makeListBox(QStringLiteral("goalBox"), QStringLiteral("Którą ocenę podnieść"),
                                        page, 494, 30, 200);
    goalBox->addItems({QStringLiteral("ocena za I okres"), QStringLiteral("ocena za II okres"),
                       QStringLiteral("ocena roczna")});
    // Row 2 is the year, the goal chosen at first. showWhatIfSubjects leaves this box alone, so a
    // later choice survives a change of school year.
    goalBox->setCurrentIndex(2);
    label("goalLabel", QStringLiteral("Podnieść:"), 430, 34, goalBox);

    neededLabel =
        makeLabel(QStringLiteral("neededLabel"), QString(), page, 0, 62, true, FlatStyle::TitleBlue);
    neededLabel->setFont(FlatStyle::programFont(13, true));
    // The answer is one long sentence with names and marks put in. Without wrapping it would be
    // cut at the label's right edge; the height of 40 set below gives it room for a second line.
    neededLabel->setWordWrap(true);
    neededLabel->setGeometry(0, 60, 784, 40);
    neededLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Read by its text, the answer; what it answers is its description.
    neededLabel->setAccessibleDescription(
        QStringLiteral("Najniższa ocena, która podniesie przewidywaną ocenę"));

    makeLabel(QStringLiteral("newMarksLabel"),
              QStringLiteral("Dopisz oceny, których jeszcze nie masz: 5, 4+, 3- albo z własną wagą po w, "
                             "np. 5w3. Rodzaj i okres – jak wyżej."),
              page, 0, 110);
    newMarkEdit = new FlatEdit(QStringLiteral("newMarkEdit"), page);
    newMarkEdit->setGeometry(96, 128, 70, 21);
    newMarkEdit->setMaxLength(8);
    newMarkEdit->setAccessibleName(QStringLiteral("Nowa ocena"));
    newMarkEdit->setAccessibleDescription(
        QStringLiteral("Ocena, której jeszcze nie masz, np. 5, 4+ albo 5w3"));
    label("newMarkLabel", QStringLiteral("Nowa ocena:"), 0, 132, newMarkEdit);
    connect(newMarkEdit, &QLineEdit::returnPressed, this, &AveragesWindow::addMarkButtonClick);
    addMarkButton =
        makeWindowButton("addMarkButton", QStringLiteral("Dodaj"),
                         QStringLiteral("Dolicza tę ocenę do średnich poniżej; nic nie jest zapisywane"),
                         {176, 127, 80, 23}, page, HintAs::ToolTip);
    connect(addMarkButton, &QPushButton::clicked, this, &AveragesWindow::addMarkButtonClick);
    clearMarksButton =
        makeWindowButton("clearMarksButton", QStringLiteral("Usuń dodane"),
                         QStringLiteral("Usuwa dopisane oceny"), {262, 127, 100, 23}, page, HintAs::ToolTip);
    connect(clearMarksButton, &QPushButton::clicked, this, &AveragesWindow::clearMarksButtonClick);
    addedMarksLabel = makeLabel(QStringLiteral("addedMarksLabel"), QString(), page, 0, 158);
    addedMarksLabel->setWordWrap(true);
    addedMarksLabel->setGeometry(0, 156, 784, 28);
    addedMarksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    whatIfTable = makeReadOnlyTable(QStringLiteral("whatIfTable"), {}, page, {0, 190, 600, 60});
    QList<AveragesLook::Heading> headings = {{QString(), QStringLiteral("Oceny")}};
    headings << AveragesLook::averageHeadings();
    AveragesLook::setHeadings(whatIfTable, headings);
    // Six widths for seven columns: they take 488 of the table's 600 pixels, and the stretched
    // last column, the year's predicted mark, gets the rest.
    const int widths[] = {150, 62, 62, 62, 62, 90};
    for (int column = 0; column < int(std::size(widths)); ++column)
        whatIfTable->setColumnWidth(column, widths[column]);
    whatIfTable->horizontalHeader()->setStretchLastSection(true);
    // Row 0 is the present state and row 1 the one with added marks. The count is set once, since
    // clearContents in showWhatIf keeps the rows, and setItem needs the row to exist.
    whatIfTable->setRowCount(2);
    whatIfTable->setAccessibleName(QStringLiteral("Średnie z dopisanymi ocenami"));
    whatIfTable->setFocusPolicy(Qt::NoFocus);
    makeLabel(QStringLiteral("nothingStoredLabel"),
              QStringLiteral("Nic z tej strony nie trafia do dziennika: dopisane oceny znikają po zamknięciu "
                             "okna."),
              page, 0, 262);

    connect(whatIfSubjectBox, &QComboBox::currentIndexChanged, this,
            &AveragesWindow::whatIfSubjectBoxChanged);
    for (QComboBox* box : {categoryBox, termBox, goalBox})
        connect(box, &QComboBox::currentIndexChanged, this, &AveragesWindow::neededKindChanged);
    return page;
}

// The subjects of the year shown, the marks added before gone; the term of the day on screen chosen.
void AveragesWindow::showWhatIfSubjects() {
    // The subject is remembered by name, not by row, because another year may list other subjects.
    // If it is gone, findText gives -1 and the first row is taken; in an empty box the index stays
    // -1, which whatIfSubject answers with nullptr.
    const QString chosen = whatIfSubjectBox->currentText();
    {
        // Clearing and refilling would otherwise emit currentIndexChanged and recount on a
        // half-filled list. The blocker ends with its block, and the call at the end of this
        // method does the work once.
        const QSignalBlocker quiet(whatIfSubjectBox);
        whatIfSubjectBox->clear();
        for (const SubjectRow& subject : m_counted.marks.subjects)
            whatIfSubjectBox->addItem(subject.subject);
        const int again = whatIfSubjectBox->findText(chosen);
        whatIfSubjectBox->setCurrentIndex(again >= 0 ? again : 0);
    }
    {
        // The captions carry the weights of m_rules, so they are built again each time the year is
        // shown. The chosen row is kept; qMax turns the -1 of the first, still empty box into row
        // 0. In Polish notation a weight of 0.5 reads "0,5" and 3 reads "3".
        const QSignalBlocker quiet(categoryBox);
        const int category = qMax(categoryBox->currentIndex(), 0);
        categoryBox->clear();
        for (Category each : Categories)
            categoryBox->addItem(
                QStringLiteral("%1 (waga %2)")
                    .arg(categoryName(each),
                         QLocale(QLocale::Polish).toString(m_rules.categoryWeight(each), 'g', 4)));
        categoryBox->setCurrentIndex(category);
    }
    {
        const QSignalBlocker quiet(termBox);
        const int term = m_counted.marks.terms.termOf(m_shownDay);
        // A term number other than 1 selects the second row.
        termBox->setCurrentIndex(term == 1 ? 0 : 1);
    }
    const bool any = !m_counted.marks.subjects.isEmpty();
    for (QWidget* control : std::initializer_list<QWidget*>{whatIfSubjectBox, categoryBox, termBox, goalBox,
                                                            newMarkEdit, addMarkButton, clearMarksButton})
        control->setEnabled(any);
    // Called by hand because the signals were blocked. It must come after all three boxes are set,
    // as showWhatIf reads them.
    whatIfSubjectBoxChanged();
}

// Added marks belong to one subject, so another subject starts without them. The marks and their
// texts are emptied together, for the label lists the texts while the count uses the marks.
void AveragesWindow::whatIfSubjectBoxChanged() {
    m_added.clear();
    m_addedTexts.clear();
    newMarkEdit->clear();
    showWhatIf();
}

// Marks already added stay as they are: their category and term were fixed when they were added. A
// new choice affects the next mark typed and the answer.
void AveragesWindow::neededKindChanged() {
    showWhatIf();
}

// The box's rows and m_counted.marks.subjects share one order, so the index serves both. The
// pointer leads into m_counted and must not be kept past the next showSchoolYear, which replaces
// the list.
const SubjectRow* AveragesWindow::whatIfSubject() const {
    const int index = whatIfSubjectBox->currentIndex();
    return index >= 0 && index < m_counted.marks.subjects.size() ? &m_counted.marks.subjects[index] : nullptr;
}

// An index of -1 is raised to 0, the first category. The term is the number 1 or 2, not the box's
// row.
NewMarkKind AveragesWindow::chosenKind() const {
    return {Categories[qBound(0, categoryBox->currentIndex(), 2)], std::nullopt,
            termBox->currentIndex() == 0 ? 1 : 2};
}

Period AveragesWindow::chosenGoal() const {
    return Goals[qBound(0, goalBox->currentIndex(), 2)];
}

void AveragesWindow::addMarkButtonClick() {
    const QString text = newMarkEdit->text().trimmed();
    if (whatIfSubject() == nullptr || text.isEmpty())
        return;
    const NewMarkKind kind = chosenKind();
    // The category and term come from the boxes. A text that is no mark changes neither list: the
    // message takes the place of the added marks in the label until the next showWhatIf, and the
    // text stays selected so that typing replaces it.
    const auto mark = hypotheticalMark(text, kind, m_rules);
    if (!mark) {
        addedMarksLabel->setText(
            QStringLiteral("„%1” to nie ocena: wpisz cyfrę od 1 do 6, z plusem lub minusem, "
                           "z własną wagą po w, np. 5, 4+, 3-, 5w3.")
                .arg(text));
        newMarkEdit->selectAll();
        return;
    }
    m_added.append(*mark);
    // Keep this in step with m_added: one text for one mark, in the same order.
    m_addedTexts << QStringLiteral("%1 (%2, %3 okres)")
                        .arg(text, categoryName(kind.category), AveragesLook::termNumeral(kind.term));
    newMarkEdit->clear();
    showWhatIf();
}

void AveragesWindow::clearMarksButtonClick() {
    m_added.clear();
    m_addedTexts.clear();
    showWhatIf();
}

// The subject's averages now and with the marks added, and the lowest mark of the chosen kind that
// lifts the chosen predicted mark.
void AveragesWindow::showWhatIf() {
    const SubjectRow* subject = whatIfSubject();
    // Emptied before the check for a subject, so that a year without marks leaves no old numbers
    // in the table.
    whatIfTable->clearContents();
    if (subject == nullptr) {
        addedMarksLabel->clear();
        neededLabel->setText(QStringLiteral("W tym roku szkolnym nie ma jeszcze ocen."));
        return;
    }
    fillRow(whatIfTable, 0, QStringLiteral("Teraz"), subject->averages, subject->predicted);
    const Simulation with = simulate(*subject, m_added, m_rules);
    fillRow(whatIfTable, 1, QStringLiteral("Z dopisanymi ocenami"), with.averages, with.predicted);
    // This also wipes the message addMarkButtonClick may have left about a text that is no mark.
    addedMarksLabel->setText(m_addedTexts.isEmpty()
                                 ? QStringLiteral("Nie dopisano jeszcze żadnej oceny.")
                                 : QStringLiteral("Dopisane: ") + m_addedTexts.join(QStringLiteral(", ")));

    // For a term's goal the new mark is put in that very term, whatever termBox says: with "II
    // okres" in the box and the first term as goal, kind.term becomes 1. For the year the box
    // decides. The answer names the term from this adjusted kind, so it tells the term that was
    // counted with.
    NewMarkKind kind = chosenKind();
    const Period goal = chosenGoal();
    if (goal != Period::Year)
        kind.term = goal == Period::Term1 ? 1 : 2;
    const NeededMark needed = neededMark(*subject, m_added, kind, goal, m_rules);
    const QString which =
        QStringLiteral("%1 (%2 okres)").arg(markOf(kind.category), AveragesLook::termNumeral(kind.term));
    QString answer;
    switch (needed.outcome) {
    case NeededMark::AlreadyHighest:
        answer = QStringLiteral("Twoja %1 to już 6.").arg(predictedName(goal));
        break;
    case NeededMark::NotWithOneMark:
        answer =
            QStringLiteral("Jedna %1 nie podniesie %2 (teraz %3).")
                .arg(which, predictedOf(goal),
                     needed.predictedNow > 0 ? QString::number(needed.predictedNow) : QStringLiteral("brak"));
        break;
    case NeededMark::Found:
        // Each arg call fills the lowest numbered place left, so the order of the calls matters:
        // the first fills %1 and %2, the next ones %3, %4 and %5. From 3 to 4 the answer reads
        // "wzrośnie z 3 na 4"; with no mark yet there is nothing to rise from, and it reads
        // "wyniesie 4".
        answer = needed.predictedNow > 0 ? QStringLiteral("Najniższa %1, z którą %2 wzrośnie z %3 na %4: %5")
                                               .arg(which, predictedName(goal))
                                               .arg(needed.predictedNow)
                                               .arg(needed.predictedWith)
                                               .arg(needed.mark.text)
                                         : QStringLiteral("Najniższa %1, z którą %2 wyniesie %3: %4")
                                               .arg(which, predictedName(goal))
                                               .arg(needed.predictedWith)
                                               .arg(needed.mark.text);
        break;
    }
    neededLabel->setText(answer);
}
