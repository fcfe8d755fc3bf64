#pragma once

#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include "diary/DiaryStats.h"

// The days' tests and quizzes as an iCalendar file (RFC 5545) a phone's or desktop calendar imports:
// one all-day event for every test and quiz field that is not blank, "Sprawdzian: <subject>" or
// "Kartkówka: <subject>". Each event's UID is made of its day, kind and field only, so that a second
// import of a later export updates the events instead of adding them again. Each event carries an
// alarm (VALARM, ACTION:DISPLAY, the summary as its text) the evening before at `alarmHour` o'clock
// (0..23, a value outside is taken as the nearest end). `stamp` is the moment of the export
// (DTSTAMP), in UTC. Texts are escaped, lines folded at 75 octets without splitting a UTF-8 character,
// every line ends in CR LF.

// The hour of the alarm the evening before a test when the pupil has not chosen one.
inline constexpr int DefaultAlarmHour = 18;

// The fields that hold a day's tests, in the order of its events: the test, the first quiz, the second.
inline constexpr DiaryField TestFields[] = {DiaryField::TestSubject, DiaryField::QuizSubject1,
                                            DiaryField::QuizSubject2};

// `furtherComponents`, whole components in whole lines (CR LF, folded) such as the open homework's
// VTODOs, follow the events.
QByteArray testsCalendar(const std::vector<DiaryStats::DiaryDay>& days, const QDateTime& stamp,
                         int alarmHour = DefaultAlarmHour,
                         const QByteArray& furtherComponents = QByteArray());

// A calendar of one event alone, the event byte for byte as testsCalendar writes it: the test or quiz
// of `field` (one of TestFields) on `date`, `subject` as the field holds it (surrounding blanks are
// dropped). Empty when the subject is blank: that field holds no test.
QByteArray testEventCalendar(QDate date, DiaryField field, const QString& subject, const QDateTime& stamp,
                             int alarmHour = DefaultAlarmHour);

// The UID of the event of `field` (one of TestFields) on `date`: "20040308-sprawdzian@vardel",
// "20040308-kartkowka-1@vardel", "20040308-kartkowka-2@vardel".
QString testEventUid(QDate date, DiaryField field);

// The day and field of a UID made by testEventUid; false for any other text (a real date is needed).
bool readTestEventUid(QStringView uid, QDate& date, DiaryField& field);
