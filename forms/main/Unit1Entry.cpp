// The entry editor: the calendar, the twenty fields of the day's entry and its date captions.

#include <QLabel>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "diary/DiaryFile.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/PolishDateCaption.h"
#include "forms/main/Unit1.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

namespace {

const QString DatePrefix = QStringLiteral("Data: ");

} // namespace

QString TForm1::shownKey() const {
    return Label2->text().mid(DatePrefix.size());
}

void TForm1::storeFieldsInSlot(TDiaryEntry& entry, const QString& key) const {
    entry.setText(DiaryField::EntryDate, key);
    entry.setText(DiaryField::TestSubject, Combobox1->text());
    entry.setText(DiaryField::QuizSubject1, Combobox2->text());
    entry.setText(DiaryField::QuizSubject2, Combobox3->text());
    for (int row = 1; row <= 8; ++row) {
        entry.setText(subjectField(row), SubjectEdits[row - 1]->text());
        entry.setText(markField(row), MarkEdits[row - 1]->text());
    }
    entry.setText(DiaryField::OtherNote, RichEdit1->windowsText());
}

// Whether the fields hold nothing: stored, they would leave every field's length at zero.
bool TForm1::entryFieldsEmpty() const {
    TDiaryEntry typed;
    storeFieldsInSlot(typed, QString());
    return typed.bytes == TDiaryEntry().bytes;
}

// Stores the fields as the entry of the day in Label2 and rewrites the diary file. A new day in a full
// diary takes the slot of a day that holds only its date; when every slot holds text, it is kept past
// the table (written after it, shown when its day is chosen), so nothing typed is ever dropped. A
// write failure propagates to the handler that asked for the save.
void TForm1::SpeedButton1Click() {
    const QString key = shownKey();
    const bool newDayInFullDiary =
        DiaryTable.FindEntry(key) == 0 && DiaryTable.CountEntries() == DiaryTable::SlotCount;
    if (newDayInFullDiary && entryFieldsEmpty() && DiaryTable.entryBeyondTable(key) == nullptr)
        return; // a full diary loses nothing by not taking an empty day
    const int slot = DiaryTable.slotForSave(key);
    if (slot == 0) {
        TDiaryEntry entry;
        storeFieldsInSlot(entry, key);
        DiaryTable.storeBeyondTable(entry);
    } else {
        DiaryTable.edit(slot, [&](TDiaryEntry& entry) { storeFieldsInSlot(entry, key); });
    }
    EntryCount = DiaryTable.CountEntries();
    m_calendar->markMonth(); // the marks follow the table, also when the file cannot be written
    WriteDiaryFile(DiaryFilePath, DiaryTable, EntryCount);
}

void TForm1::KalendarzClick() {
    SpeedButton1Click();
    const QString key = m_platform.regionalSettings().dateToStr(m_calendar->selectedDate());
    Label2->setText(DatePrefix + key);
    ShowDateCaption();
    if (DiaryTable.FindEntry(key) != 0 || DiaryTable.entryBeyondTable(key) != nullptr) {
        ShowEntry(key);
        return;
    }
    ClearEntryFields();
    if (m_calendar->school().prefillsLessons(m_calendar->selectedDate()))
        LadujClick();
}

void TForm1::ShowEntry(const QString& dateText) {
    const int slot = DiaryTable.FindEntry(dateText);
    const TDiaryEntry* stored = slot != 0 ? &DiaryTable.slot(slot) : DiaryTable.entryBeyondTable(dateText);
    if (stored == nullptr)
        return;
    const TDiaryEntry entry = *stored;
    Label2->setText(DatePrefix + entry.text(DiaryField::EntryDate));
    ShowDateCaption();
    Combobox1->setText(entry.text(DiaryField::TestSubject));
    Combobox2->setText(entry.text(DiaryField::QuizSubject1));
    Combobox3->setText(entry.text(DiaryField::QuizSubject2));
    for (int row = 1; row <= 8; ++row) {
        SubjectEdits[row - 1]->setText(entry.text(subjectField(row)));
        MarkEdits[row - 1]->setText(entry.text(markField(row)));
    }
    RichEdit1->setWindowsText(entry.text(DiaryField::OtherNote));
}

void TForm1::ShowDateCaption() {
    const QDate date = m_platform.regionalSettings().strToDate(shownKey());
    Label8->setText(date.isValid() ? polishDateCaption(date) : QString());
    Label12->setText(date.isValid() ? polishWeekdayCaption(date) : QString());
}

void TForm1::ClearEntryFields() {
    Combobox1->clear();
    Combobox2->clear();
    Combobox3->clear();
    for (FlatEdit* edit : SubjectEdits)
        edit->clear();
    for (FlatEdit* edit : MarkEdits)
        edit->clear();
    RichEdit1->clear();
}
