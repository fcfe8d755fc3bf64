#pragma once

// The homework of the running program: the items of the folder zadania/ beside the program, kept in
// memory for the windows and followed while the program runs. A sync tool rewrites, adds and deletes
// files there at any time: a watcher on the folder reads it again (a burst of changes is read once)
// and `changed` tells the windows. Every write goes through HomeworkFolder, which checks the file on
// disk first and merges a newer copy instead of writing over it.
//
// Nothing here ever stops the program: a folder that cannot be read gives no items, and the files
// left alone are named in one quiet line (`leftAloneNote`).

#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "homework/HomeworkItem.h"

class HomeworkFolder;
class QFileSystemWatcher;
struct LeftAloneFile;

// "Pominięte pliki w folderze <name>: a.tmp (plik tymczasowy lub ukryty); …." — "" without files.
QString leftAloneFilesNote(const QString& folderName, const std::vector<LeftAloneFile>& files);

class HomeworkBook : public QObject {
    Q_OBJECT
public:
    explicit HomeworkBook(const QString& folderPath, QObject* parent = nullptr);
    ~HomeworkBook() override;

    const QString& folderPath() const { return m_folderPath; }

    // Reads the folder now and starts following it. Until the first load the book is empty.
    void load();
    bool loaded() const { return m_loaded; }

    // Every item read, in the order: open ones soonest due first (no due day last), then done ones.
    const std::vector<HomeworkItem>& items() const { return m_items; }
    const HomeworkItem* find(const QString& uid) const;
    // The items given on `day` or due on it.
    std::vector<HomeworkItem> givenOrDueOn(QDate day) const;
    // One quiet Polish line naming the files left alone, "" when there are none; the tests' calendar
    // folder's left-alone files follow the homework folder's (setCalendarFolderNote).
    QString leftAloneNote() const;
    void setCalendarFolderNote(const QString& note);

    // The writes; each throws FileError with the reason for the pupil, the book then read again.
    HomeworkItem add(HomeworkItem item);
    void setDone(const QString& uid, bool done, const QDateTime& now);
    // Removes the item and gives it back for an undo (`restore`); none when the item is not there or
    // its file changed meanwhile (it is then kept, and shown as it is now).
    std::optional<HomeworkItem> remove(const QString& uid);
    void restore(const HomeworkItem& item);

Q_SIGNALS:
    void changed();

private:
    void reload();
    void showContents();
    template <typename Write> auto writing(Write write);
    void follow();

    QString m_folderPath;
    std::unique_ptr<HomeworkFolder> m_folder;
    std::vector<HomeworkItem> m_items;
    QString m_leftAloneNote;
    QString m_calendarFolderNote;
    bool m_loaded = false;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_reloadSoon; // folds a burst of the watcher's signals into one reading
};
