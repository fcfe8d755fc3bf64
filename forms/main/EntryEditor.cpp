// The entry editor's fields at their fixed pixel places, and the entry they show and hold.

#include "forms/main/EntryEditor.h"

#include <QDate>
#include <QLabel>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatStyle.h"
#include "controls/FormControls.h"
#include "forms/main/PolishDateCaption.h"
#include "platform/WindowPlatform.h"
#include "school/marks/MarkNotation.h"

namespace {

const QString DatePrefix = QStringLiteral("Data: ");

FlatEdit* makeEdit(const QString& name, const QString& spokenName, const QString& hint, int maxLength,
                   QWidget* parent, int x, int y) {
    auto* edit = new FlatEdit(name, parent);
    edit->setAccessibleName(spokenName);
    edit->setGeometry(x, y, 121, 19);
    edit->setMaxLength(maxLength);
    edit->setToolTip(hint);
    return edit;
}

} // namespace

EntryEditor::EntryEditor(WindowPlatform& platform, QWidget* window, QWidget* datePanel, QWidget* fieldsPanel)
    : QObject(window), m_platform(platform), m_window(window) {
    m_key = new QLabel(DatePrefix, window);
    m_key->setObjectName(QStringLiteral("Label2"));
    m_key->hide();
    m_date = makeLabel(QStringLiteral("Label8"), QStringLiteral("Data:"), datePanel, 9, 4, true);
    m_weekday = makeLabel(QStringLiteral("Label12"), QString(), datePanel, 8, 19, true);
    m_date->resize(260, 14);
    m_weekday->resize(260, 13);
    buildFields(fieldsPanel);
    buildCommands(window, fieldsPanel);
}

void EntryEditor::buildFields(QWidget* fieldsPanel) {
    makeLabel(QStringLiteral("Label4"), QStringLiteral("Sprawdzian:"), fieldsPanel, 8, 0);
    m_test = makeEdit(QStringLiteral("Combobox1"), QStringLiteral("Sprawdzian"),
                      QStringLiteral("Tu wpisz nazwę przedmiotu, z jakiego masz sprawdzian..."), 20,
                      fieldsPanel, 8, 20);
    makeLabel(QStringLiteral("Label5"), QStringLiteral("Kartkówki:"), fieldsPanel, 8, 48);
    const QString quizHint = QStringLiteral("Tu wpisz nazwę przedmiotu, z jakiego masz kartkówkę...");
    m_quizzes[0] = makeEdit(QStringLiteral("Combobox2"), QStringLiteral("Kartkówka 1"), quizHint, 20,
                            fieldsPanel, 8, 68);
    m_quizzes[1] = makeEdit(QStringLiteral("Combobox3"), QStringLiteral("Kartkówka 2"), quizHint, 20,
                            fieldsPanel, 8, 92);

    makeLabel(QStringLiteral("Label3"), QStringLiteral("Inne:"), fieldsPanel, 138, 0);
    m_note = new FlatMemo(QStringLiteral("RichEdit1"), fieldsPanel);
    m_note->setAccessibleName(QStringLiteral("Inne"));
    m_note->setGeometry(136, 20, 153, 91);
    m_note->setMaxLength(255);
    // Scrolled by its own two buttons beside it, never by a scroll bar of its own.
    m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_note->setToolTip(
        QStringLiteral("Tutaj możesz wpisywać inne notatki. Notatka może zajmować maksymalnie 255 znaków."));

    FlatPanel* lessons =
        makePanel(QStringLiteral("Panel4"), FlatStyle::White, fieldsPanel, {8, 133, 249, 209});
    makeLabel(QStringLiteral("Label7"), QStringLiteral("Przedmioty"), lessons, 0, 2);
    makeLabel(QStringLiteral("Label9"), QStringLiteral("Oceny"), lessons, 128, 2);
    makePicture(QStringLiteral("Image4"), QStringLiteral(":/images/image4.png"), lessons, 231, 1);
    for (int row = 1; row <= LessonRows; ++row) {
        const int top = 20 + 24 * (row - 1);
        m_subjects[row - 1] =
            makeEdit(QStringLiteral("Edit%1").arg(row), QStringLiteral("Przedmiot %1").arg(row),
                     QStringLiteral("Tutaj wpisz przedmiot..."), 20, lessons, 0, top);
        const QString markName = row == 1 ? QStringLiteral("edit9") : QStringLiteral("Edit%1").arg(row + 8);
        m_marks[row - 1] = makeEdit(markName, QStringLiteral("Ocena %1").arg(row), SchoolMarks::fieldHint(),
                                    20, lessons, 128, top);
    }
    makePicture(QStringLiteral("Image3"), QStringLiteral(":/images/image3.png"), fieldsPanel, 264, 133);

    // Tab order follows the entry: test, quizzes, note, then the lesson rows.
    QWidget* previous = m_test;
    for (QWidget* next : {static_cast<QWidget*>(m_quizzes[0]), static_cast<QWidget*>(m_quizzes[1]),
                          static_cast<QWidget*>(m_note)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    for (int row = 0; row < LessonRows; ++row) {
        QWidget::setTabOrder(previous, m_subjects[row]);
        QWidget::setTabOrder(m_subjects[row], m_marks[row]);
        previous = m_marks[row];
    }
}

QString EntryEditor::shownKey() const {
    return m_key->text().mid(DatePrefix.size());
}

void EntryEditor::setShownKey(const QString& key) {
    m_key->setText(DatePrefix + key);
    showDateCaption();
}

void EntryEditor::showDateCaption() {
    const QDate date = m_platform.regionalSettings().strToDate(shownKey());
    m_date->setText(date.isValid() ? polishDateCaption(date) : QString());
    m_weekday->setText(date.isValid() ? polishWeekdayCaption(date) : QString());
}

void EntryEditor::showEntry(const TDiaryEntry& entry) {
    setShownKey(entry.text(DiaryField::EntryDate));
    m_test->setText(entry.text(DiaryField::TestSubject));
    m_quizzes[0]->setText(entry.text(DiaryField::QuizSubject1));
    m_quizzes[1]->setText(entry.text(DiaryField::QuizSubject2));
    for (int row = 1; row <= LessonRows; ++row) {
        m_subjects[row - 1]->setText(entry.text(subjectField(row)));
        m_marks[row - 1]->setText(entry.text(markField(row)));
    }
    m_note->setWindowsText(entry.text(DiaryField::OtherNote));
}

void EntryEditor::clearFields() {
    m_test->clear();
    for (FlatEdit* edit : m_quizzes)
        edit->clear();
    for (FlatEdit* edit : m_subjects)
        edit->clear();
    for (FlatEdit* edit : m_marks)
        edit->clear();
    m_note->clear();
}

void EntryEditor::storeFieldsIn(TDiaryEntry& entry, const QString& key) const {
    entry.setText(DiaryField::EntryDate, key);
    entry.setText(DiaryField::TestSubject, m_test->text());
    entry.setText(DiaryField::QuizSubject1, m_quizzes[0]->text());
    entry.setText(DiaryField::QuizSubject2, m_quizzes[1]->text());
    for (int row = 1; row <= LessonRows; ++row) {
        entry.setText(subjectField(row), m_subjects[row - 1]->text());
        entry.setText(markField(row), m_marks[row - 1]->text());
    }
    entry.setText(DiaryField::OtherNote, m_note->windowsText());
}

TDiaryEntry EntryEditor::entryOnScreen(const QString& key) const {
    TDiaryEntry entry;
    storeFieldsIn(entry, key);
    return entry;
}

bool EntryEditor::fieldsEmpty() const {
    return entryOnScreen(QString()).bytes == TDiaryEntry().bytes;
}

ShownEntry EntryEditor::shownEntry() const {
    ShownEntry shown;
    shown.date = m_date->text();
    shown.test = m_test->text();
    shown.quiz1 = m_quizzes[0]->text();
    shown.quiz2 = m_quizzes[1]->text();
    for (int row = 0; row < LessonRows; ++row) {
        shown.subjects[row] = m_subjects[row]->text();
        shown.marks[row] = m_marks[row]->text();
    }
    shown.note = m_note->text();
    return shown;
}

void EntryEditor::setSubject(int row, const QString& subject) {
    m_subjects[row - 1]->setText(subject);
}
