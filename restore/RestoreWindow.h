#pragma once

// The restore program's one window. It lists the backup copies in kopie beside it with the diary
// dane.ekd for comparison, and puts the chosen copy back in place of the diary. Vardel and this
// program never work on the diary at once: while Vardel runs (its lock is held) the restore button
// stays disabled, and the window notices by itself when Vardel has ended. A restore holds the lock
// itself, keeps the replaced diary as a new copy and replaces dane.ekd in one step.

#include <QList>

#include "controls/FramedWindow.h"
#include "diary/BackupCopy.h"
#include "platform/ProgramLock.h"

class FlatButton;
class QLabel;
class QTimer;
class QTreeWidget;

class RestoreWindow : public FramedWindow {
public:
    explicit RestoreWindow(WindowPlatform& platform);

    // Reads the diary and the copies again.
    void refresh();
    // Looks whether Vardel holds its lock; run every half second.
    void checkVardel();
    // "Wczytaj kopię": the chosen copy in place of dane.ekd, after a confirmation.
    void restoreChosenCopy();

    bool vardelRunning() const { return m_vardelRunning; }
    const QList<Backup::DiarySummary>& copies() const { return m_copies; }
    // The copy chosen in the list; -1 when none is.
    int chosenCopy() const;
    void chooseCopy(int index);

    QLabel* Title = nullptr;
    QLabel* DiaryLabel = nullptr;
    QLabel* DiaryInfo = nullptr;
    QLabel* CopiesLabel = nullptr;
    QTreeWidget* Copies = nullptr;
    QLabel* Status = nullptr;
    FlatButton* Restore = nullptr;
    FlatButton* Refresh = nullptr;
    FlatButton* Close = nullptr;
    QTimer* LockTimer = nullptr;

private:
    QString describe(const Backup::DiarySummary& diary) const;
    // The confirmation question of a restore; true for "Tak".
    bool askToRestore(const Backup::DiarySummary& copy);
    void updateState();

    ProgramLock m_lock;
    bool m_vardelRunning = false;
    QString m_vardelHost; // the other computer whose Vardel holds the lock, when it is one
    QList<Backup::DiarySummary> m_copies;
    QString m_listNote; // why the list is empty
};
