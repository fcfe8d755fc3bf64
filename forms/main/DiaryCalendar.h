#pragma once

#include <functional>

#include <QDate>
#include <QObject>

#include <QHash>

#include "platform/RegionalSettings.h"
#include "school/calendar/SchoolCalendar.h"

class DiaryTable;
class QCalendarWidget;
class QWidget;
class WindowPlatform;

// The main window's calendar (Kalendarz): the days the diary offers, the marks of the visible month
// (bold for a day with an entry, #C00000 for a day with a test, a white face for a day without classes
// other than a weekend, its reason as the day's hint) and the day the pupil chooses.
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
    // Marks the month on show from the table and the school calendar again; the formats of the month
    // shown before go.
    void markMonth();
    // The school's days off the calendar shows; the month is marked again.
    void setSchool(SchoolCalendar school);
    const SchoolCalendar& school() const { return m_school; }
    // Why the day has no classes ("Święto Niepodległości"), "" for a school day or a weekend: the
    // day's hint, and the description a screen reader gives of the selected day.
    QString dayOffReason(QDate date) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSelectionChanged();
    void onClicked();
    void describeSelectedDay();
    bool showDayHint(QEvent* event);
    QDate dateAt(const QPoint& place) const;

    WindowPlatform& m_platform;
    const DiaryTable& m_table;
    std::function<void()> m_dayChosen;
    QCalendarWidget* m_calendar = nullptr;
    QWidget* m_days = nullptr; // the view of the month's days
    SchoolCalendar m_school;
    bool m_settingFromCode = false;
    bool m_dayChosenByThisClick = false;
};
