/*
 * Keeps the items of one folder in memory and writes single changes back to their files. load
 * fills m_contents, and the other methods look items up there by UID, so it comes first. Before
 * save or remove touches a file, it is read again and compared with the stamp and bytes remembered
 * from last time, which is how a change by another program is noticed. Every write goes through
 * writeFile, which brings the remembered item, text and stamp up to date. m_removed keeps deleted
 * entries so that restore can bring them back.
 */
#include "homework/HomeworkFolder.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include "homework/HomeworkCalendarText.h"
#include "homework/HomeworkMerge.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/SystemErrorText.h"

namespace {

// The folder open for reading its entries, closed with it; -1 when it cannot be (errno says why).
struct OpenFolder {
    int fd;
    explicit OpenFolder(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (fd >= 0)
            ::close(fd);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
};

// The names in an open folder, sorted; `error` is the reason they could not be listed.
std::vector<QByteArray> namesIn(int folder, int& error) {
    std::vector<QByteArray> names;
    // fdopendir takes over the descriptor it gets and closedir closes it. Handing over a duplicate
    // leaves the caller's own open, which load still needs to read the entries.
    const int listed = ::dup(folder);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        // Saved before close, which could overwrite it.
        error = errno;
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // therefore cleared before the loop and read before closedir can change it.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    error = errno;
    ::closedir(dir);
    // The system lists names in no fixed order; sorting gives the items the same order at each
    // load.
    std::sort(names.begin(), names.end());
    return names;
}

// Why a name is not read at all; "" for the name of an item's file.
QString nameProblem(const QByteArray& nativeName, const QString& name) {
    // Bytes that cannot be decoded do not survive the way to QString and back, so the file could
    // not be found again by the name kept for it.
    if (QFile::encodeName(name) != nativeName)
        return QStringLiteral("nazwa pliku nie jest zapisana w UTF-8");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("plik ukryty");
    // The comparison is case-sensitive, so a name ending in ".ICS" is left alone as well.
    if (!name.endsWith(QLatin1String(".ics")))
        return QStringLiteral("nie jest plikiem .ics");
    return QString();
}

// The stored form of an edit: LAST-MODIFIED now, a moment for "done" only when done.
HomeworkItem settled(HomeworkItem item, const QDateTime& now) {
    item.lastModified = now;
    // An item already done keeps the moment it has, so editing its text later does not move the
    // time it was finished.
    if (!item.done)
        item.completed = QDateTime();
    else if (!item.completed.isValid())
        item.completed = now;
    return item;
}

// Id128 gives 32 hexadecimal digits without braces or dashes, so a UID made here always passes as
// a file name below.
QString newUid() {
    return QStringLiteral("vardel-") + QUuid::createUuid().toString(QUuid::Id128);
}

// The file of an item of its own: <UID>.ics when the UID makes a safe file name, else a new name.
QString fileNameFor(const QString& uid) {
    // A leading dot would make the file hidden, and load would then leave it alone. A slash is not
    // among the allowed characters, so "a/b" gets a new file name while the item keeps its UID.
    const bool safe = !uid.isEmpty() && !uid.startsWith(QLatin1Char('.')) &&
                      std::all_of(uid.begin(), uid.end(), [](QChar c) {
                          return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                 (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                 (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                                 QStringLiteral("_.+-@").contains(c);
                      });
    return (safe ? uid : newUid()) + QStringLiteral(".ics");
}

} // namespace

HomeworkFolder::HomeworkFolder(QString path, Clock clock)
    : m_path(std::move(path)), m_clock(std::move(clock)) {
    // A caller may pass its own clock; an empty one means the system's.
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTimeUtc(); };
}

QDateTime HomeworkFolder::now() const {
    // iCalendar keeps whole seconds; so does every moment Vardel writes, to read back the same.
    const QDateTime moment = m_clock().toUTC();
    return moment.addMSecs(-moment.time().msec());
}

const HomeworkFolder::Contents& HomeworkFolder::load() {
    // m_removed is left as it is, so an item can still be restored after loading again. Pointers
    // from find into the old list end here.
    m_contents = Contents();
    const OpenFolder opened(m_path);
    // Taken at once, before another call can change errno.
    int error = opened.fd < 0 ? errno : 0;
    const std::vector<QByteArray> names =
        opened.fd < 0 ? std::vector<QByteArray>() : namesIn(opened.fd, error);
    // A missing folder is no problem: it simply holds no items, and makeFolder creates it at the
    // first write.
    if (error != 0 && error != ENOENT)
        m_contents.problem = systemErrorText(error);

    std::vector<HomeworkFile> files;
    QHash<QString, int> filesOfUid;
    for (const QByteArray& nativeName : names) {
        const QString name = QFile::decodeName(nativeName);
        QString reason = nameProblem(nativeName, name);
        if (reason.isEmpty()) {
            // Read relative to the open folder, so the entries come from the folder that was
            // listed even if its path is given to another one meanwhile.
            const FolderEntry entry = FolderEntry::read(opened.fd, nativeName, MaxFileBytes);
            if (entry.kind == FolderEntry::Missing)
                continue; // deleted since the folder was listed
            reason = entry.reason;
            if (entry.kind == FolderEntry::Text) {
                const HomeworkCalendarText::Reading reading = HomeworkCalendarText::read(entry.bytes);
                reason = reading.reason;
                if (reading.isItem) {
                    files.push_back(HomeworkFile{name, reading.item, entry.bytes, entry.stamp});
                    // Only counted here: whether a UID occurs twice is known after the last file,
                    // and the first file with it must be refused too.
                    ++filesOfUid[reading.item.uid];
                }
            }
        }
        if (!reason.isEmpty())
            m_contents.leftAlone.push_back(LeftAloneFile{name, reason});
    }

    // Two files of one item: neither is Vardel's to write, since a write would part them further.
    for (HomeworkFile& file : files) {
        if (filesOfUid.value(file.item.uid) == 1) {
            m_contents.files.push_back(std::move(file));
            continue;
        }
        m_contents.leftAlone.push_back(LeftAloneFile{
            file.fileName, QStringLiteral("ten sam UID co w innym pliku (%1): zadanie zapisane dwa razy")
                               .arg(file.item.uid)});
    }
    // Files with a shared UID were added after the others, so the list is out of order until this.
    std::sort(m_contents.leftAlone.begin(), m_contents.leftAlone.end(),
              [](const LeftAloneFile& a, const LeftAloneFile& b) { return a.fileName < b.fileName; });
    return m_contents;
}

std::vector<HomeworkItem> HomeworkFolder::items() const {
    std::vector<HomeworkItem> items;
    items.reserve(m_contents.files.size());
    for (const HomeworkFile& file : m_contents.files)
        items.push_back(file.item);
    return items;
}

// The pointer leads into m_contents.files and holds only until that list is changed by load, add,
// remove or restore.
HomeworkFile* HomeworkFolder::find(const QString& uid) {
    for (HomeworkFile& file : m_contents.files)
        if (file.item.uid == uid)
            return &file;
    return nullptr;
}

void HomeworkFolder::makeFolder() const {
    const QByteArray native = QFile::encodeName(m_path);
    // Tries to create the folder without asking first and sorts out EEXIST afterwards. The
    // process's umask narrows the mode.
    if (::mkdir(native.constData(), 0777) == 0)
        return;
    // Saved because stat below may overwrite errno.
    const int reason = errno;
    struct stat info {};
    // stat follows a symbolic link, so a link to a folder is accepted as the folder.
    if (reason == EEXIST && ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return;
    throw FileError(QFileInfo(m_path).fileName(),
                    reason == EEXIST ? QStringLiteral("nie jest folderem") : systemErrorText(reason));
}

void HomeworkFolder::writeFile(HomeworkFile& file, const HomeworkItem& item, const QByteArray& original,
                               const QDateTime& now) {
    makeFolder();
    // `original` may be file.text itself, as it is in restore, so it has to be used before
    // file.text is replaced below.
    const QByteArray text = HomeworkCalendarText::write(item, original, now);
    replaceFileAtomically(m_path + QLatin1Char('/') + file.fileName,
                          [&text](QIODevice& out) { writeAllBytes(out, text); });
    // Read back from the text instead of copied from `item`, so memory holds exactly what a later
    // load would give.
    file.item = HomeworkCalendarText::read(text).item;
    file.text = text;
    // The stamp of what was written; a file changed again at once keeps none, and counts as changed.
    const FolderEntry written = FolderEntry::read(m_path, file.fileName, MaxFileBytes);
    // An empty stamp has the size -1, which no file has. The next save then merges with the file,
    // and remove refuses to delete it.
    file.stamp = written.kind == FolderEntry::Text && written.bytes == text ? written.stamp : FileStamp();
}

HomeworkItem HomeworkFolder::add(const HomeworkItem& item) {
    const QDateTime moment = now();
    HomeworkItem stored = settled(item, moment);
    // A UID already in `item` is replaced; callers get the new one from the returned item.
    stored.uid = newUid();
    stored.sequence = 0;
    HomeworkFile file{fileNameFor(stored.uid), stored, {}, {}};
    writeFile(file, stored, QByteArray(), moment);
    // Listed only after the write succeeded, so an exception leaves the list as it was.
    m_contents.files.push_back(file);
    return file.item;
}

HomeworkFolder::Saved HomeworkFolder::save(const HomeworkItem& item) {
    HomeworkFile* file = find(item.uid);
    if (!file)
        throw FileError(item.uid + QStringLiteral(".ics"),
                        QStringLiteral("tego zadania nie wczytano z folderu, więc nie zostało zapisane"));
    const QDateTime moment = now();
    const FolderEntry entry = FolderEntry::read(m_path, file->fileName, MaxFileBytes);

    Saved saved;
    // If the file is gone, the text remembered from last time is edited, so the properties this
    // code does not handle come back with it.
    QByteArray original = file->text;
    int fileSequence = file->item.sequence;
    if (entry.kind == FolderEntry::Missing) {
        saved.item = item;
        saved.kind = SaveKind::WrittenAgain;
    } else {
        const HomeworkCalendarText::Reading reading =
            entry.kind == FolderEntry::Text ? HomeworkCalendarText::read(entry.bytes)
                                            : HomeworkCalendarText::Reading{false, {}, entry.reason};
        // Nothing has been written at this point, so the file stays as the other program left it.
        if (!reading.isItem || reading.item.uid != file->item.uid)
            throw FileError(file->fileName,
                            QStringLiteral("plik zmieniono poza programem i nie jest już tym "
                                           "zadaniem (%1); zmiany nie zapisano")
                                .arg(reading.isItem ? QStringLiteral("inny UID") : reading.reason));
        // From here on the bytes now in the folder are edited, which keeps what another program
        // added to them.
        original = entry.bytes;
        fileSequence = reading.item.sequence;
        if (entry.stamp == file->stamp && entry.bytes == file->text) {
            saved.item = item;
        } else {
            // The remembered item is the common state that both the file and the edit started
            // from, so it must not be replaced before this merge.
            const HomeworkMerge merge = mergeHomework(file->item, reading.item, item, moment);
            saved.item = merge.item;
            saved.kind = SaveKind::Merged;
            saved.conflicts = merge.conflicts;
        }
    }
    saved.item = settled(saved.item, moment);
    saved.item.uid = file->item.uid;
    // One above both, so a file at 4 and an edit still at 2 give 5.
    saved.item.sequence = std::max(fileSequence, item.sequence) + 1;
    writeFile(*file, saved.item, original, moment);
    saved.item = file->item;
    return saved;
}

HomeworkFolder::Removal HomeworkFolder::remove(const QString& uid) {
    HomeworkFile* file = find(uid);
    if (!file)
        return Removal::AlreadyGone;
    const FolderEntry entry = FolderEntry::read(m_path, file->fileName, MaxFileBytes);
    if (entry.kind != FolderEntry::Missing) {
        // Only the file as it was last seen is deleted. A changed one stays, and so does its entry
        // in the list.
        if (entry.kind != FolderEntry::Text || entry.stamp != file->stamp || entry.bytes != file->text)
            return Removal::ChangedOnDisk;
        // ENOENT means that the file vanished after the check, which is the result that was
        // wanted.
        if (::unlink(QFile::encodeName(m_path + QLatin1Char('/') + file->fileName).constData()) != 0 &&
            errno != ENOENT)
            throw FileError(file->fileName, systemErrorText(errno));
    }
    // Copied before the erase, since `file` points into the list that is about to change. This
    // also happens when the file was already gone.
    m_removed[uid] = *file;
    m_contents.files.erase(m_contents.files.begin() + (file - m_contents.files.data()));
    return entry.kind == FolderEntry::Missing ? Removal::AlreadyGone : Removal::Removed;
}

HomeworkItem HomeworkFolder::restore(const HomeworkItem& item) {
    // The item is still listed, so there is nothing to bring back and this is an ordinary save.
    if (find(item.uid))
        return save(item).item;
    const auto removed = m_removed.find(item.uid);
    // A removed entry still has its file name and text, so the file returns with the properties
    // this code does not handle. An item not removed here starts with an empty text.
    HomeworkFile file =
        removed != m_removed.end() ? removed->second : HomeworkFile{fileNameFor(item.uid), item, {}, {}};
    // Anything under the name stops the restore, even a folder or a link, because writing would
    // replace it.
    if (FolderEntry::read(m_path, file.fileName, MaxFileBytes).kind != FolderEntry::Missing)
        throw FileError(file.fileName,
                        QStringLiteral("w folderze jest już plik o tej nazwie; zadania nie przywrócono"));
    const QDateTime moment = now();
    HomeworkItem stored = settled(item, moment);
    // An item removed at 3 and restored from a copy at 2 becomes 4.
    stored.sequence = std::max(item.sequence, file.item.sequence) + 1;
    writeFile(file, stored, file.text, moment);
    // Forgotten only after the write succeeded, so a failed restore can be tried again.
    if (removed != m_removed.end())
        m_removed.erase(removed);
    m_contents.files.push_back(file);
    return file.item;
}
