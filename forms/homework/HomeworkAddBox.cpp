/*
 * Collects one homework item and adds it to the book. Before the box is shown, prepare stores the
 * given day and fills the fields; each later change of subject then asks the due-day rule for a
 * new date. m_dueChosenByPupil stops that once the pupil has picked a date, and m_settingDue keeps
 * the program's own date changes from being taken for such a pick. The box closes as accepted only
 * after the guarded add reports success.
 */
#include "forms/homework/HomeworkAddBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FormControls.h"
#include "forms/WindowLook.h"
#include "forms/main/PolishDateCaption.h"
#include "homework/HomeworkBook.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

namespace {

constexpr int Left = 14;
constexpr int FieldLeft = 96;
constexpr int TextLength = 200; // one line of homework; the phone shows the start of it anyway

} // namespace

// The book is held by reference and must outlive the box. The rule is called at every change of
// subject, so it must not be an empty function, which would throw when called.
HomeworkAddBox::HomeworkAddBox(WindowPlatform& platform, QWidget* mainWindow, HomeworkBook& book,
                               DueDayRule dueDayFor)
    : FramedWindow(platform, mainWindow,
                   {QStringLiteral("homeworkAddBox"), QStringLiteral("Nowe zadanie domowe"), QSize(380, 196),
                    FlatStyle::White}),
      m_book(book), m_dueDayFor(std::move(dueDayFor)) {}

void HomeworkAddBox::createControls() {
    titleLabel = addDragHandle(makeLargeTitle(this));
    givenLabel = makeLabel(QStringLiteral("givenLabel"), QString(), this, Left, 42, true);
    // makeLabel sized this to an empty caption; the day is filled in by prepare, so the room for
    // it is set here.
    givenLabel->resize(350, 14);

    subjectLabel = makeLabel(QStringLiteral("subjectLabel"), QStringLiteral("Przedmiot:"), this, Left, 70,
                             true, FlatStyle::TitleBlue);
    subjectBox = new QComboBox(this);
    subjectBox->setObjectName(QStringLiteral("subjectBox"));
    subjectBox->setEditable(true);
    // Without this, Enter in the field would add the typed subject to the list of the day's
    // lessons.
    subjectBox->setInsertPolicy(QComboBox::NoInsert);
    subjectBox->setGeometry(FieldLeft, 66, 200, 22);
    subjectBox->setAccessibleName(QStringLiteral("Przedmiot"));
    subjectBox->lineEdit()->setAccessibleName(QStringLiteral("Przedmiot"));
    subjectBox->view()->setAccessibleName(QStringLiteral("Lekcje tego dnia"));
    FlatStyle::applyChoiceColors(subjectBox);
    subjectLabel->setBuddy(subjectBox);
    // The signal comes for typed text as well as for a chosen lesson, so the due day is worked out
    // again while the pupil types.
    connect(subjectBox, &QComboBox::currentTextChanged, this, &HomeworkAddBox::subjectChanged);

    textLabel = makeLabel(QStringLiteral("textLabel"), QStringLiteral("Zadanie:"), this, Left, 100, true,
                          FlatStyle::TitleBlue);
    textEdit = new FlatEdit(QStringLiteral("textEdit"), this);
    textEdit->setGeometry(FieldLeft, 96, 270, 22);
    textEdit->setMaxLength(TextLength);
    textEdit->setAccessibleName(QStringLiteral("Zadanie"));
    textEdit->setBeep([this] { m_platform.beep(); });
    textLabel->setBuddy(textEdit);

    dueLabel = makeLabel(QStringLiteral("dueLabel"), QStringLiteral("Termin:"), this, Left, 130, true,
                         FlatStyle::TitleBlue);
    dueEdit = new QDateEdit(this);
    dueEdit->setObjectName(QStringLiteral("dueEdit"));
    dueEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dueEdit->setCalendarPopup(true);
    dueEdit->setGeometry(FieldLeft, 126, 110, 22);
    dueEdit->setAccessibleName(QStringLiteral("Termin"));
    FlatStyle::applyChoiceColors(dueEdit);
    dueLabel->setBuddy(dueEdit);
    dueWeekdayLabel = makeLabel(QStringLiteral("dueWeekdayLabel"), QString(), this, FieldLeft + 118, 130);
    dueWeekdayLabel->resize(150, 14);
    // dateChanged is sent both for the pupil's pick and for setDate in subjectChanged;
    // m_settingDue tells them apart. The weekday is refreshed in both cases.
    connect(dueEdit, &QDateEdit::dateChanged, this, [this] {
        if (!m_settingDue)
            m_dueChosenByPupil = true;
        showDueWeekday();
    });

    makeWindowButtons<HomeworkAddBox>(this,
                                      {{&addButton,
                                        "addButton",
                                        QStringLiteral("Dodaj"),
                                        QStringLiteral("Dodaje zadanie (Enter)"),
                                        {196, 162, 82, 25},
                                        &HomeworkAddBox::addButtonClick},
                                       {&cancelButton,
                                        "cancelButton",
                                        QStringLiteral("Anuluj"),
                                        QStringLiteral("Zamyka to okno bez dodawania (Esc)"),
                                        {286, 162, 82, 25},
                                        &HomeworkAddBox::cancelButtonClick}},
                                      HintAs::ToolTipAndDescription);
    addButton->setDefault(true); // Enter in any field adds
}

void HomeworkAddBox::prepare(QDate given, const QStringList& lessons) {
    ensureControlsBuilt();
    m_given = given;
    givenLabel->setText(QStringLiteral("Zadane: ") + polishWeekdayCaption(given).toLower() +
                        QStringLiteral(", ") + polishDateInText(given));
    QStringList subjects;
    // Lessons are trimmed and repeats dropped without regard to case, the first spelling winning:
    // "Matematyka", " matematyka " and "" leave the single choice "Matematyka".
    for (const QString& lesson : lessons) {
        const QString subject = lesson.trimmed();
        if (!subject.isEmpty() && !subjects.contains(subject, Qt::CaseInsensitive))
            subjects << subject;
    }
    // Has to be cleared before subjectChanged runs, whether through signals from refilling the
    // list or by the direct call below. A pick left from the previous item would otherwise keep
    // its old date.
    m_dueChosenByPupil = false;
    subjectBox->clear();
    subjectBox->addItems(subjects);
    subjectChanged(); // an empty day still gets its default due day
    textEdit->clear();
    subjectBox->setFocus();
}

void HomeworkAddBox::subjectChanged() {
    // A date picked by the pupil is left alone, and until prepare has given a valid day there is
    // nothing to reckon from.
    if (m_dueChosenByPupil || !m_given.isValid())
        return;
    // setDate sends dateChanged before it returns, so the flag is up just for that call. Without
    // it the first default would pass for the pupil's pick, and later subjects would no longer
    // move the date.
    m_settingDue = true;
    dueEdit->setDate(m_dueDayFor(subjectBox->currentText().trimmed(), m_given));
    m_settingDue = false;
    // Needed besides the signal, because setDate sends none when the date stays the same.
    showDueWeekday();
}

void HomeworkAddBox::showDueWeekday() {
    dueWeekdayLabel->setText(QStringLiteral("(") + polishWeekdayCaption(dueEdit->date()).toLower() +
                             QStringLiteral(")"));
}

void HomeworkAddBox::addButtonClick() {
    // Trimming first makes a text of spaces count as empty. Only the text is checked here; an
    // empty subject is passed on as it is.
    const QString text = textEdit->text().trimmed();
    if (text.isEmpty()) {
        m_platform.beep();
        textEdit->setFocus();
        return;
    }
    HomeworkItem item;
    item.subject = subjectBox->currentText().trimmed();
    item.text = text;
    item.given = m_given;
    item.due = dueEdit->date();
    // When the guarded call returns false the box stays open, with the typed fields still there
    // for another try.
    if (runGuarded(m_platform, [&] { m_book.add(item); }))
        accept();
}

void HomeworkAddBox::cancelButtonClick() {
    reject();
}
