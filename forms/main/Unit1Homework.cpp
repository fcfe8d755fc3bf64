// The main window's side of homework: the two commands, the marker beside the day's date and the day
// on screen as the add box takes it.

#include "controls/FlatEdit.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/HomeworkMarker.h"
#include "forms/main/Unit1.h"
#include "platform/WindowPlatform.h"

void TForm1::setHomework(HomeworkBook* book) {
    m_homeworkMarker->setBook(book);
}

void TForm1::addHomework() {
    CollapseSubMenus();
    showModal(SecondaryWindows::Window::AddHomework);
}

void TForm1::showHomework() {
    CollapseSubMenus();
    showModal(SecondaryWindows::Window::Homework);
}

QDate TForm1::shownDay() const {
    return m_platform.regionalSettings().strToDate(m_entryEditor->shownKey());
}

QStringList TForm1::shownLessons() const {
    QStringList lessons;
    for (const FlatEdit* subject : m_entryEditor->subjectFields())
        lessons << subject->text();
    return lessons;
}
