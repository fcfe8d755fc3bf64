#pragma once

#include <ostream>

#include <QByteArray>
#include <QByteArrayList>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include "homework/HomeworkItem.h"
#include "school/calendar/CalendarTestSupport.h" // day(), a date printed
#include "support/QtPrinting.h"

inline void PrintTo(const QDateTime& moment, std::ostream* out) {
    *out << (moment.isValid() ? moment.toString(Qt::ISODate).toStdString() : std::string("(invalid time)"));
}

// A moment in UTC written yyyy-MM-ddTHH:mm:ss.
inline QDateTime utc(const char* iso) {
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

inline HomeworkItem homework(const QString& subject, const QString& text, QDate given = {}, QDate due = {}) {
    HomeworkItem item;
    item.subject = subject;
    item.text = text;
    item.given = given;
    item.due = due;
    return item;
}

// Every field of the two items, each compared on its own so that a failure names it.
inline void expectSameItem(const HomeworkItem& actual, const HomeworkItem& expected) {
    EXPECT_EQ(actual.uid, expected.uid);
    EXPECT_EQ(actual.subject, expected.subject);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.description, expected.description);
    EXPECT_EQ(actual.given, expected.given);
    EXPECT_EQ(actual.due, expected.due);
    EXPECT_EQ(actual.done, expected.done);
    EXPECT_EQ(actual.completed, expected.completed);
    EXPECT_EQ(actual.sequence, expected.sequence);
    EXPECT_EQ(actual.lastModified, expected.lastModified);
}

// Text written with LF line ends, given CR LF ones.
inline QByteArray withCrLf(const char* text) {
    return QByteArray(text).replace("\n", "\r\n");
}

// Rewrites an item's file as a sync tool does, a new file renamed over the old one, with the content
// lines given in place of those of the same property (the first one), or added at the end of the VTODO;
// a property's name alone removes it.
void editElsewhere(const QString& path, const QByteArrayList& lines);

// The bytes and the modification time of a file, or a link itself, to see that it was not touched.
struct Untouched {
    QByteArray bytes;
    qint64 modifiedNanoseconds = 0;
    quint64 inode = 0;
    bool operator==(const Untouched& other) const {
        return bytes == other.bytes && modifiedNanoseconds == other.modifiedNanoseconds &&
               inode == other.inode;
    }
};
Untouched untouched(const QString& path);
