#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "homework/HomeworkItem.h"

// The text of one homework file: a VCALENDAR holding one VTODO, read and written by libical only
// (CR LF line ends, lines folded at 75 octets, text escaped).
//
//   BEGIN:VCALENDAR
//   VERSION:2.0
//   PRODID:-//Vardel//Dzienniczek ucznia//PL
//   BEGIN:VTODO
//   UID:vardel-0f3c...
//   SUMMARY:Matematyka: zadania 1-5 str. 40
//   CATEGORIES:Matematyka
//   DTSTART;VALUE=DATE:20260914
//   DUE;VALUE=DATE:20260916
//   STATUS:NEEDS-ACTION
//   ...
//
// A subject with a comma in it ("Język polski, rozszerzony"): libical 3.0 writes a CATEGORIES value
// with its comma bare and reads it back as two categories, as most programs do. The subject is then
// the leading categories that the SUMMARY, where the comma is escaped, begins with before ": ".
namespace HomeworkCalendarText {

inline constexpr const char* ProductId = "-//Vardel//Dzienniczek ucznia//PL";

// What a file's text holds: an item, or why it is none.
struct Reading {
    bool isItem = false;
    HomeworkItem item;
    QString reason; // short and Polish ("to wydarzenie kalendarza, nie zadanie"); "" for an item
};

// Reads one item. LF or CR LF line ends, folded lines and a UTF-8 byte order mark are all read. DUE
// and DTSTART may be dates or times (a time given in UTC counts on this computer's clock, a floating
// or zoned one by its own date); STATUS COMPLETED or a COMPLETED property mean done; no SEQUENCE is
// 0. Text that is not one VCALENDAR with exactly one VTODO (and time zones) is no item.
Reading read(const QByteArray& text);

// The text of `item`. A new item (`original` empty) gets a calendar of its own with CREATED `now`.
// An item read from a file is written by editing `original`, the text it was read from, in place:
// only the properties whose value changed are replaced, so every property, parameter and component
// Vardel does not know (an X- property, a VALARM, PRIORITY, a due time) stays. DTSTAMP is `now`;
// LAST-MODIFIED is item.lastModified (or `now` when that is not valid); SEQUENCE is item.sequence.
QByteArray write(const HomeworkItem& item, const QByteArray& original, const QDateTime& now);

} // namespace HomeworkCalendarText
