#pragma once

#include <functional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "diary/DiaryStats.h"
#include "diary/TestsCalendar.h"
#include "homework/HomeworkFolder.h"

// The diary's tests and quizzes as a folder of iCalendar files (kalendarz/ beside the program), one
// file a test or quiz, as sync tools such as vdirsyncer keep a calendar: "<UID>.ics" holding one
// VCALENDAR with one VEVENT, the event byte for byte the one the .ics export writes
// (testEventCalendar), with its UID. The diary is the source: a file of a test is written when its
// event (DTSTAMP aside) is not what is on disk, a copy edited elsewhere included, and deleted when
// the test is gone. Nothing is written when nothing changed.
//
// A file is the mirror's when its name is one of its UIDs and ".ics" and it is a regular file of at
// most MaxFileBytes. Everything else in the folder (another program's event, a task, a temporary or
// hidden file, a link, a folder) is left alone: never written, never deleted, only listed with its
// reason. Files are written through the atomic replace; the folder is made when a file is to be
// written into it. Only the steps that write throw, and only FileError with a Polish reason.
class TestsMirror {
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024;
    // The present moment in UTC (each written event's DTSTAMP); the system clock unless a test gives
    // another.
    using Clock = std::function<QDateTime()>;

    struct Report {
        QStringList written;                  // file names written, new or changed, in the order of the days
        QStringList removed;                  // file names deleted
        std::vector<LeftAloneFile> leftAlone; // by file name
    };

    // `folder` without a trailing '/'; `alarmHour` as testsCalendar takes it.
    explicit TestsMirror(QString folder, int alarmHour = DefaultAlarmHour, Clock clock = {});

    const QString& folder() const { return m_folder; }

    // Makes the folder hold the tests of `days` (in date order, each date once; of a date given twice
    // the first counts): writes the missing and changed files, deletes the mirror's files whose test
    // is gone. Every file that is not the mirror's is listed in leftAlone.
    Report syncAll(const std::vector<DiaryStats::DiaryDay>& days);

    // After the day `date` was stored: its up to three files made to hold what `entry` holds now, a
    // null `entry` (a day deleted) holding none. Looks at no other file; leftAlone lists only the
    // day's names when something else than a file of the mirror has taken them.
    Report syncDay(QDate date, const TDiaryEntry* entry);

private:
    // Makes the file `fileName` hold `event` (a calendar of one event), or deletes it when `event` is
    // empty, unless it is something the mirror leaves alone.
    void syncFile(const QString& fileName, const QByteArray& event, Report& report);
    // The sync's stamp taken, the folder looked at: whether it is there (a link to a folder counts).
    void beginSync();
    void makeFolder();
    [[noreturn]] void folderFailed(int errorNumber) const;
    QDateTime now() const;

    QString m_folder;
    int m_alarmHour;
    Clock m_clock;
    QDateTime m_stamp;         // of the sync running
    bool m_folderMade = false; // the folder is there, in the sync running
};
