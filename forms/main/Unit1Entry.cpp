// The day on screen stored into the diary and written, and the day chosen in the calendar shown.

#include "diary/DiaryFile.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/HomeworkMarker.h"
#include "forms/main/Unit1.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

// Stores the fields as the entry of the day on screen and rewrites the diary file. A new day in a full
// diary takes the slot of a day that holds only its date; when every slot holds text, it is kept past
// the table (written after it, shown when its day is chosen), so nothing typed is ever dropped. A
// write failure propagates to the handler that asked for the save.
void TForm1::SpeedButton1Click() {
    const QString key = m_entryEditor->shownKey();
    const bool newDayInFullDiary =
        DiaryTable.FindEntry(key) == 0 && DiaryTable.CountEntries() == DiaryTable::SlotCount;
    if (newDayInFullDiary && m_entryEditor->fieldsEmpty() && DiaryTable.entryBeyondTable(key) == nullptr)
        return; // a full diary loses nothing by not taking an empty day
    const int slot = DiaryTable.slotForSave(key);
    if (slot == 0)
        DiaryTable.storeBeyondTable(m_entryEditor->entryOnScreen(key));
    else
        DiaryTable.edit(slot, [&](TDiaryEntry& entry) { m_entryEditor->storeFieldsIn(entry, key); });
    EntryCount = DiaryTable.CountEntries();
    m_calendar->markMonth(); // the marks follow the table, also when the file cannot be written
    WriteDiaryFile(DiaryFilePath, DiaryTable, EntryCount);
    if (m_entryStored) // the slot just stored, not searched for again in the full table
        m_entryStored(m_platform.regionalSettings().strToDate(key),
                      slot != 0 ? &DiaryTable.slot(slot) : DiaryTable.entryBeyondTable(key));
}

void TForm1::KalendarzClick() {
    SpeedButton1Click();
    const QString key = m_platform.regionalSettings().dateToStr(m_calendar->selectedDate());
    m_entryEditor->setShownKey(key);
    m_homeworkMarker->showDay(m_calendar->selectedDate());
    if (DiaryTable.FindEntry(key) != 0 || DiaryTable.entryBeyondTable(key) != nullptr) {
        ShowEntry(key);
        return;
    }
    m_entryEditor->clearFields();
    if (m_calendar->school().prefillsLessons(m_calendar->selectedDate()))
        LadujClick();
}

void TForm1::ShowEntry(const QString& dateText) {
    const int slot = DiaryTable.FindEntry(dateText);
    const TDiaryEntry* stored = slot != 0 ? &DiaryTable.slot(slot) : DiaryTable.entryBeyondTable(dateText);
    if (stored != nullptr)
        m_entryEditor->showEntry(*stored);
}
