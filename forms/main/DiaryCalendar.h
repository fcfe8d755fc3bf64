#pragma once

#include <functional>

#include <QDate>
#include <QObject>

#include "platform/RegionalSettings.h"

class DiaryTable;
class QCalendarWidget;
class QWidget;
class WindowPlatform;

// The main window's calendar (Kalendarz): the days the diary offers, the marks of the visible month
// (bold for a day with an entry, #C00000 for a day with a test) and the day the pupil chooses.
class DiaryCalendar : public QObject {
public:
    // Lays the calendar in its framed border at its fixed place on `panel`. `dayChosen` runs once for
    // every day the pupil chooses with the mouse or the keyboard, also the day already shown; never
    // for a day the program sets.
    DiaryCalendar(WindowPlatform& platform, const DiaryTable& table, QWidget* panel,
                  std::function<void()> dayChosen);

    QCalendarWidget* widget() const { return m_calendar; }
    QDate selectedDate() const;
    // The days whose key fits a record's date field under the regional settings.
    DaySpan days() const;
    // Shows the day without choosing it: a day before or after the offered ones selects the nearest,
    // a date that is no day leaves the selection as it is.
    void setDate(QDate date);
    // Marks the month on show from the table again; the formats of the month shown before go.
    void markMonth();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSelectionChanged();
    void onClicked();

    WindowPlatform& m_platform;
    const DiaryTable& m_table;
    std::function<void()> m_dayChosen;
    QCalendarWidget* m_calendar = nullptr;
    bool m_settingFromCode = false;
    bool m_dayChosenByThisClick = false;
};
