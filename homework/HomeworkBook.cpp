#include "homework/HomeworkBook.h"

#include <algorithm>

#include <QFileInfo>
#include <QFileSystemWatcher>

#include "homework/HomeworkFolder.h"

namespace {

// Open items first, soonest due first, those without a due day after them; then the done ones, the
// latest due first. Ties by subject and text, so that the list does not jump when the folder is read
// again.
bool shownBefore(const HomeworkItem& a, const HomeworkItem& b) {
    if (a.done != b.done)
        return !a.done;
    if (a.due.isValid() != b.due.isValid())
        return a.due.isValid();
    if (a.due != b.due)
        return a.done ? a.due > b.due : a.due < b.due;
    if (a.subject != b.subject)
        return QString::localeAwareCompare(a.subject, b.subject) < 0;
    if (a.text != b.text)
        return QString::localeAwareCompare(a.text, b.text) < 0;
    return a.uid < b.uid;
}

QString leftAloneNoteOf(const HomeworkFolder::Contents& contents) {
    QString note = leftAloneFilesNote(QStringLiteral("zadania"), contents.leftAlone);
    if (contents.problem.isEmpty())
        return note;
    const QString problem =
        QStringLiteral("Folderu zadania nie udało się odczytać (%1).").arg(contents.problem);
    return note.isEmpty() ? problem : problem + QLatin1Char(' ') + note;
}

} // namespace

QString leftAloneFilesNote(const QString& folderName, const std::vector<LeftAloneFile>& files) {
    if (files.empty())
        return QString();
    QStringList parts;
    for (const LeftAloneFile& file : files)
        parts << QStringLiteral("%1 (%2)").arg(file.fileName, file.reason);
    return QStringLiteral("Pominięte pliki w folderze %1: ").arg(folderName) +
           parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

HomeworkBook::HomeworkBook(const QString& folderPath, QObject* parent)
    : QObject(parent), m_folderPath(folderPath), m_folder(std::make_unique<HomeworkFolder>(folderPath)) {
    m_reloadSoon.setSingleShot(true);
    m_reloadSoon.setInterval(50);
    connect(&m_reloadSoon, &QTimer::timeout, this, &HomeworkBook::reload);
}

HomeworkBook::~HomeworkBook() = default;

void HomeworkBook::load() {
    reload();
    follow();
}

// The folder, or while it is missing its parent, where the sync tool or the first item makes it. The
// sync tool and Vardel both write a file by renaming a new one into place, which changes the folder.
void HomeworkBook::follow() {
    if (m_watcher == nullptr) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_reloadSoon.start(); });
    }
    const QString followed =
        QFileInfo(m_folderPath).isDir() ? m_folderPath : QFileInfo(m_folderPath).absolutePath();
    if (m_watcher->directories() == QStringList{followed})
        return;
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_watcher->addPath(followed);
}

void HomeworkBook::reload() {
    m_folder->load();
    showContents();
}

// The items as the folder last read or wrote them.
void HomeworkBook::showContents() {
    const HomeworkFolder::Contents& contents = m_folder->contents();
    m_items = m_folder->items();
    std::sort(m_items.begin(), m_items.end(), shownBefore);
    m_leftAloneNote = leftAloneNoteOf(contents);
    if (m_loaded)
        follow();
    m_loaded = true;
    Q_EMIT changed();
}

QString HomeworkBook::leftAloneNote() const {
    if (m_calendarFolderNote.isEmpty())
        return m_leftAloneNote;
    if (m_leftAloneNote.isEmpty())
        return m_calendarFolderNote;
    return m_leftAloneNote + QLatin1Char(' ') + m_calendarFolderNote;
}

void HomeworkBook::setCalendarFolderNote(const QString& note) {
    if (note == m_calendarFolderNote)
        return;
    m_calendarFolderNote = note;
    Q_EMIT changed();
}

const HomeworkItem* HomeworkBook::find(const QString& uid) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const HomeworkItem& item) { return item.uid == uid; });
    return found != m_items.end() ? &*found : nullptr;
}

std::vector<HomeworkItem> HomeworkBook::givenOrDueOn(QDate day) const {
    std::vector<HomeworkItem> found;
    for (const HomeworkItem& item : m_items)
        if (item.given == day || item.due == day)
            found.push_back(item);
    return found;
}

// Runs a write. The folder keeps what it wrote, so the book shows its contents without reading the
// disk again; a write that failed may have met a file changed meanwhile, so the folder is then read.
template <typename Write> auto HomeworkBook::writing(Write write) {
    try {
        auto result = write();
        showContents();
        return result;
    } catch (...) {
        reload();
        throw;
    }
}

HomeworkItem HomeworkBook::add(HomeworkItem item) {
    return writing([&] { return m_folder->add(item); });
}

void HomeworkBook::setDone(const QString& uid, bool done, const QDateTime& now) {
    const HomeworkItem* known = find(uid);
    if (known == nullptr)
        return;
    HomeworkItem edited = *known;
    edited.done = done;
    edited.completed = done ? now : QDateTime();
    writing([&] { return m_folder->save(edited); });
}

std::optional<HomeworkItem> HomeworkBook::remove(const QString& uid) {
    const HomeworkItem* known = find(uid);
    if (known == nullptr)
        return std::nullopt;
    const HomeworkItem removed = *known;
    const HomeworkFolder::Removal removal = writing([&] { return m_folder->remove(uid); });
    if (removal == HomeworkFolder::Removal::ChangedOnDisk) {
        reload(); // kept: shown as it is now
        return std::nullopt;
    }
    return removed;
}

void HomeworkBook::restore(const HomeworkItem& item) {
    writing([&] { return m_folder->restore(item); });
}
