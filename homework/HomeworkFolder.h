#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QDateTime>
#include <QString>

#include "homework/HomeworkFile.h"
#include "homework/HomeworkItem.h"

// A file of the folder that Vardel does not read and never changes, and why.
struct LeftAloneFile {
    QString fileName;
    QString reason; // short, Polish: "plik tymczasowy lub ukryty", "to wydarzenie kalendarza, nie zadanie"
};

// The pupil's homework: a folder of iCalendar files (zadania/ beside the program,
// DataFiles::homeworkFolder), one VTODO a file, a new one named after its UID, as sync tools such as
// vdirsyncer keep a calendar's tasks. The sync tool adds, rewrites and deletes files there while
// Vardel runs, so Vardel
//
// - reads only regular *.ics files of at most 64 KiB that hold one item; everything else (a sync
//   tool's temporary file, a hidden file, a link, an event, a damaged file, two files with the same
//   UID) is left alone: listed with its reason, never changed, never deleted;
// - writes a file in one step (the atomic replace), under the name it was read from;
// - before it rewrites or deletes a file, looks whether the file changed since it was read. An edit
//   of a changed file is merged field by field with it (HomeworkMerge.h); a changed file is not
//   deleted. An edit of a file deleted meanwhile is written again: the pupil's edit is not lost, and
//   the sync tool sends the item back.
//
// Only the steps that write throw, and only FileError with a Polish reason (a file's name first).
class HomeworkFolder {
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024;
    // The present moment in UTC; the system clock unless a test gives another.
    using Clock = std::function<QDateTime()>;

    struct Contents {
        std::vector<HomeworkFile> files; // by file name
        std::vector<LeftAloneFile> leftAlone;
        QString problem; // why the folder could not be listed ("Brak uprawnień"); "" when all is well
    };

    enum class SaveKind {
        Written,      // the file was as Vardel had read it
        Merged,       // the file had changed meanwhile: the edit was merged with it
        WrittenAgain, // the file had been deleted meanwhile
    };
    struct Saved {
        HomeworkItem item; // as stored, for the caller to show
        SaveKind kind = SaveKind::Written;
        int conflicts = 0; // fields changed on both sides, the loser's value kept in the description
    };

    enum class Removal {
        Removed,
        ChangedOnDisk, // the file changed since it was read: not deleted; load() shows it as it is now
        AlreadyGone,   // no file to delete (deleted elsewhere, or never read)
    };

    explicit HomeworkFolder(QString path, Clock clock = {});

    const QString& path() const { return m_path; }

    // Reads the folder anew. A missing folder holds no items; no file makes it throw.
    const Contents& load();
    const Contents& contents() const { return m_contents; }
    std::vector<HomeworkItem> items() const;

    // Stores a new item: a new UID ("vardel-" and 32 hex digits), SEQUENCE 0, CREATED and LAST-MODIFIED
    // now, in <UID>.ics; the folder is made when it is not there. Returns the item as stored.
    HomeworkItem add(const HomeworkItem& item);

    // Stores an edit of an item read or added (found by its UID): SEQUENCE one above the file's and the
    // edit's, LAST-MODIFIED now; done with no moment gets now, not done none. Throws FileError, and
    // changes nothing, when the item was never read or its file is no longer this item (another item,
    // damaged, a link).
    Saved save(const HomeworkItem& item);

    // Deletes an item's file, unless it changed since it was read. Throws FileError when the file
    // cannot be deleted.
    Removal remove(const QString& uid);

    // Undoes remove(): writes the item back under its old name, the parts Vardel does not know
    // included, with SEQUENCE one higher. Throws FileError when another file took the name meanwhile.
    HomeworkItem restore(const HomeworkItem& item);

private:
    QDateTime now() const;
    HomeworkFile* find(const QString& uid);
    void makeFolder() const;
    // Writes `item` in the file, editing `original` in place, and keeps what was written.
    void writeFile(HomeworkFile& file, const HomeworkItem& item, const QByteArray& original,
                   const QDateTime& now);

    QString m_path;
    Clock m_clock;
    Contents m_contents;
    std::map<QString, HomeworkFile> m_removed; // by UID, for restore()
};
