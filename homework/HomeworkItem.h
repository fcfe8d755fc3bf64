#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// One piece of homework as the pupil sees it. Stored as one VTODO in its own file of zadania/
// (HomeworkFolder.h): SUMMARY "<subject>: <text>" (the text alone without a subject), CATEGORIES the
// subject, DTSTART the day it was given, DUE the day it is due (dates, no time), STATUS
// NEEDS-ACTION or COMPLETED with COMPLETED the moment it was ticked, DESCRIPTION the longer note,
// UID, SEQUENCE and LAST-MODIFIED kept as the standard asks.
struct HomeworkItem {
    QString uid;         // stable; a new item gets one made only of [A-Za-z0-9_.+-]
    QString subject;     // "" when the item came from a phone without a category
    QString text;        // what to do, one line
    QString description; // a longer note; text kept from a lost edit is added here
    QDate given;         // the day on screen when it was added; may be invalid for outside items
    QDate due;           // may be invalid for an item added elsewhere without a due day
    bool done = false;
    QDateTime completed; // UTC; valid when done
    int sequence = 0;
    QDateTime lastModified; // UTC

    // "<subject>: <text>", or the text alone when there is no subject.
    QString summary() const {
        return subject.isEmpty() ? text : subject + QStringLiteral(": ") + text;
    }
    bool overdue(QDate today) const { return !done && due.isValid() && due < today; }
};
