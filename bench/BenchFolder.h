#pragma once

#include <QString>

#include <QDate>

// A program folder as a pupil's after years of use: a diary of `entries` days (tests, quizzes,
// subjects, marks and notes), a full lesson plan, a page of notes and the standard settings. The
// days run back from `last`, 2011-06-10 unless given, so that 2011-06-13 and later have no entry.
void layBenchFolder(const QString& folder, int entries, QDate last = QDate(2011, 6, 10));

// Keys of two stored days and two new school days of that folder.
inline const QString StoredDayA = QStringLiteral("2011-06-09");
inline const QString StoredDayB = QStringLiteral("2011-06-08");
inline const QString NewDayC = QStringLiteral("2011-06-14");
inline const QString NewDayD = QStringLiteral("2011-06-15");
