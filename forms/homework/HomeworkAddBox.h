#pragma once

// The box "Nowe zadanie domowe", over the main window: homework given on the day on screen. The
// subject is chosen from that day's lessons (or typed), the due day follows the subject to its next
// lesson in the plan on a school day until the pupil picks another, and Enter adds the item. An empty
// text adds nothing: the box beeps and keeps the focus on the text.

#include <functional>

#include <QDate>
#include <QStringList>

#include "controls/FramedWindow.h"

class FlatButton;
class FlatEdit;
class HomeworkBook;
class QComboBox;
class QDateEdit;
class QLabel;

class HomeworkAddBox : public FramedWindow {
public:
    // `dueDayFor` gives the default due day of a subject given on a day.
    using DueDayRule = std::function<QDate(const QString& subject, QDate given)>;
    HomeworkAddBox(WindowPlatform& platform, QWidget* mainWindow, HomeworkBook& book, DueDayRule dueDayFor);

    // Makes the box ready for the day `given` with its lessons, before it is shown.
    void prepare(QDate given, const QStringList& lessons);

    void addButtonClick();    // "Dodaj"
    void cancelButtonClick(); // "Anuluj"
    void subjectChanged();

    QLabel* titleLabel = nullptr;
    QLabel* givenLabel = nullptr; // "Zadane: <day>"
    QLabel* subjectLabel = nullptr;
    QComboBox* subjectBox = nullptr; // the day's lessons; a subject can be typed too
    QLabel* textLabel = nullptr;
    FlatEdit* textEdit = nullptr;
    QLabel* dueLabel = nullptr;
    QDateEdit* dueEdit = nullptr;
    QLabel* dueWeekdayLabel = nullptr;
    FlatButton* addButton = nullptr;
    FlatButton* cancelButton = nullptr;

protected:
    void createControls() override;

private:
    void showDueWeekday();

    HomeworkBook& m_book;
    DueDayRule m_dueDayFor;
    QDate m_given;
    bool m_dueChosenByPupil = false;
    bool m_settingDue = false;
};
