#pragma once

#include <vector>

#include <QByteArray>
#include <QDateTime>

#include "diary/DiaryStats.h"

// The days' tests and quizzes as an iCalendar file (RFC 5545) a phone's or desktop calendar imports:
// one all-day event for every test and quiz field that is not blank, "Sprawdzian: <subject>" or
// "Kartkówka: <subject>". Each event's UID is made of its day, kind and field only, so that a second
// import of a later export updates the events instead of adding them again. `stamp` is the moment of
// the export (DTSTAMP), in UTC. Texts are escaped, lines folded at 75 octets without splitting a UTF-8
// character, every line ends in CR LF.
QByteArray testsCalendar(const std::vector<DiaryStats::DiaryDay>& days, const QDateTime& stamp);
