// Every data file in every bad state the disk can leave it in: the program's windows start on it,
// say what the pupil must hear (or nothing), and after closing every byte the pupil had stored is
// still there.
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "diary/NotesFile.h"
#include "restore/RestoreWindow.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// Fifo: a named pipe no program writes to (opening it to read waits for a writer); EndlessLink: a
// link to /dev/zero, a file that never ends.
enum class Damage {
    Missing,
    Empty,
    Truncated,
    Oversized,
    RandomBytes,
    Directory,
    Unreadable,
    ReadOnly,
    Fifo,
    EndlessLink
};

const char* damageName(Damage damage) {
    static const char* const Names[] = {"Missing",   "Empty",      "Truncated", "Oversized", "RandomBytes",
                                        "Directory", "Unreadable", "ReadOnly",  "Fifo",      "EndlessLink"};
    return Names[int(damage)];
}

const QString Diary = QStringLiteral("dane.ekd");
const QString Plan = QStringLiteral("plan.ekd");
const QString Notes = QStringLiteral("Notatki.ekd");
const QString Settings = QStringLiteral("Ustawienia/Ustawienia.ini");
const QString Copy = QStringLiteral("kopie/kopia.ekd");

const QByteArray DiaryBytes = diaryRecord(QStringLiteral("2004-03-01"), QStringLiteral("Historia")) +
                              diaryRecord(QStringLiteral("2004-03-05"), QStringLiteral("Fizyka"));
const QByteArray NotesBytes = "zeszyt\r\nlinijka\r\n";

QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// The file's bytes, "<folder>" for a folder, "<link>" for a link to no regular file, "<special>" for
// a FIFO or device (never opened: that could wait or read forever), "<missing>" when there is nothing.
using Snapshot = std::map<QString, QByteArray>;

Snapshot snapshot(const QString& folder) {
    Snapshot files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (!it.fileInfo().isDir() && !it.fileInfo().isFile()) {
            files[name] = it.fileInfo().isSymLink() ? "<link>" : "<special>";
            continue;
        }
        if (it.fileInfo().isDir()) {
            files[name] = "<folder>";
            continue;
        }
        QFile file(path);
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// Lets the user "nobody" into the folder and every file in it, so that a test acting as nobody meets
// only the one protection it is about.
void openToAnyone(const QString& folder) {
    if (geteuid() != 0)
        return;
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        QFile::setPermissions(entry, QFileDevice::Permissions(it.fileInfo().isDir() ? 0x7777 : 0x6666));
    }
}

// Gives the file the permissions while it lives, "none" or "read only". Root reads and writes anything, so a
// test that runs as root acts as the unprivileged user "nobody" meanwhile, with the rest of the folder open
// to it.
class FilePermissions {
public:
    FilePermissions(const QString& folder, const QString& path, QFileDevice::Permissions permissions)
        : m_path(path) {
        openToAnyone(folder);
        QFile::setPermissions(path, permissions);
        if (geteuid() == 0) {
            if (setegid(65534) != 0 || seteuid(65534) != 0)
                throw std::runtime_error("cannot act as nobody");
            m_droppedRoot = true;
        }
    }
    ~FilePermissions() {
        if (m_droppedRoot && (seteuid(0) != 0 || setegid(0) != 0))
            std::abort();
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    QString m_path;
    bool m_droppedRoot = false;
};

struct Cell {
    QString file;
    Damage damage;
};

const QString DiaryMissing = QStringLiteral("Plik dane.ekd jest ukryty lub \r\nnie został utworzony ! ");
const QString PlanMissing = QStringLiteral("Plik plan.ekd jest ukryty lub \r\nnie został utworzony ! ");
const QString NotesMissing = QStringLiteral("Plik notatki.ekd jest ukryty lub \r\nnie został utworzony ! ");
const QString NoDelay = QStringLiteral("'' is not a valid integer value");
const QString IsDirectory = QStringLiteral("To jest folder");
const QString Denied = QStringLiteral("Brak uprawnień");
const QString NotARegularFile = QStringLiteral("nie jest zwykłym plikiem");

bool notARegularFile(Damage damage) {
    return damage == Damage::Fifo || damage == Damage::EndlessLink;
}

// What the pupil hears: the message at the start, and the error boxes of the start and of the close
// step. A close step whose store fails keeps the window open.
struct Outcome {
    QString message;
    QString startError;
    QString closeError;
};

Outcome expectedOutcome(const Cell& cell) {
    using D = Damage;
    const D d = cell.damage;
    // A failed store names its file.
    const QString storeError = d == D::Directory                        ? IsDirectory
                               : d == D::Unreadable || d == D::ReadOnly ? Denied
                               : notARegularFile(d)                     ? NotARegularFile
                                                                        : QString();
    const QString closeError =
        storeError.isEmpty() ? QString() : cell.file + QStringLiteral(": ") + storeError;
    if (cell.file == Diary) {
        const bool told = d == D::Missing || d == D::Directory || d == D::Unreadable || d == D::ReadOnly ||
                          notARegularFile(d);
        return {told ? DiaryMissing : QString(), QString(), closeError};
    }
    if (cell.file == Plan) {
        const bool fine = d == D::Oversized || d == D::RandomBytes;
        return {fine ? QString() : PlanMissing, QString(), QString()};
    }
    if (cell.file == Notes) {
        const bool told = d == D::Missing || d == D::Directory || d == D::Unreadable || notARegularFile(d);
        return {told ? NotesMissing : QString(), QString(), closeError};
    }
    if (cell.file == Settings) {
        const bool readable = d == D::Oversized || d == D::ReadOnly;
        return {QString(), readable ? QString() : NoDelay, QString()};
    }
    return {};
}

QList<QByteArray> presentRecords(const QByteArray& bytes) {
    QList<QByteArray> records;
    for (qsizetype at = 0; at + TDiaryEntry::Size <= bytes.size(); at += TDiaryEntry::Size)
        if (bytes[at] != 0)
            records << bytes.mid(at, TDiaryEntry::Size);
    return records;
}

QString notesText(QByteArray bytes) {
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QString text;
    readNotes(in, text);
    return text;
}

class BadInput : public ::testing::TestWithParam<Cell> {};

} // namespace

TEST_P(BadInput, StartsTellsThePupilAndLosesNothingStored) {
    const Cell cell = GetParam();
    MainWindowHarness h;
    h.prepareQuietStart();
    writeFileBytes(h.diaryPath(), DiaryBytes);
    writeFileBytes(h.notesPath(), NotesBytes);
    writeFileBytes(h.planPath(), planRecord({{0, QStringLiteral("Matematyka")}}));
    QDir(h.folder.path()).mkpath(QStringLiteral("kopie"));
    writeFileBytes(h.folder.filePath(Copy), DiaryBytes);

    const QString target = h.folder.filePath(cell.file);
    const QByteArray valid = readFileBytes(target);
    switch (cell.damage) {
    case Damage::Missing:
        QFile::remove(target);
        break;
    case Damage::Empty:
        writeFileBytes(target, QByteArray());
        break;
    case Damage::Truncated:
        writeFileBytes(target, valid.left(valid.size() / 2 + 1));
        break;
    case Damage::Oversized: {
        // A diary past its 3001 slots; any other file 64 KiB of lines longer than it ever is.
        const bool diary = cell.file == Diary || cell.file == Copy;
        const QByteArray more = diary ? QByteArray(TDiaryEntry::Size * (DiaryTable::SlotCount + 1), 'x')
                                      : QByteArray(78, 'x').append("\r\n").repeated(800);
        writeFileBytes(target, valid + more);
        break;
    }
    case Damage::RandomBytes:
        writeFileBytes(target, randomBytes(2000, 10));
        break;
    case Damage::Directory:
        QFile::remove(target);
        QDir().mkpath(target);
        break;
    case Damage::Unreadable:
    case Damage::ReadOnly:
        break;
    case Damage::Fifo:
        QFile::remove(target);
        ASSERT_EQ(mkfifo(QFile::encodeName(target).constData(), 0666), 0);
        break;
    case Damage::EndlessLink:
        QFile::remove(target);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), target));
        break;
    }
    std::unique_ptr<FilePermissions> protection;
    if (cell.damage == Damage::Unreadable)
        protection = std::make_unique<FilePermissions>(h.folder.path(), target, QFileDevice::Permissions());
    if (cell.damage == Damage::ReadOnly)
        protection = std::make_unique<FilePermissions>(h.folder.path(), target,
                                                       QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                           QFileDevice::ReadOther);
    const Snapshot before = snapshot(h.folder.path());

    TForm1& form = h.start();
    const bool closed = form.close();
    RestoreWindow restore(h.platform);
    restore.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&restore));
    const Snapshot after = snapshot(h.folder.path());

    const Outcome expected = expectedOutcome(cell);
    EXPECT_EQ(h.platform.messages,
              expected.message.isEmpty() ? QStringList() : QStringList{expected.message});
    QStringList errors;
    for (const QString& error : {expected.startError, expected.closeError})
        if (!error.isEmpty())
            errors << error;
    EXPECT_EQ(h.platform.errors, errors);
    EXPECT_EQ(closed, expected.closeError.isEmpty());

    // Every file but the one in question is as it was; that one keeps what the program read of it.
    for (const auto& [name, bytes] : before) {
        ASSERT_EQ(after.count(name), 1u) << qPrintable(name);
        if (name != cell.file || !closed)
            EXPECT_EQ(after.at(name), bytes) << qPrintable(name);
        else if (name == Diary)
            EXPECT_EQ(presentRecords(after.at(name)).mid(0, presentRecords(bytes).size()),
                      presentRecords(bytes));
        else if (name == Notes)
            EXPECT_EQ(notesText(after.at(name)), notesText(bytes));
        else
            EXPECT_EQ(after.at(name), bytes) << qPrintable(name);
    }

    if (cell.file == Copy) {
        const bool listed = cell.damage != Damage::Missing && cell.damage != Damage::Directory;
        ASSERT_EQ(restore.copies().size(), listed ? 1 : 0);
        const bool damaged = cell.damage == Damage::Truncated || cell.damage == Damage::RandomBytes ||
                             cell.damage == Damage::Unreadable ||
                             notARegularFile(cell.damage); // oversized is whole records
        if (listed) {
            EXPECT_EQ(restore.copies()[0].damaged, damaged);
        }
    }

    // Once the cause is gone, the close step stores (an unreadable file excepted: its entries were
    // never read, so storing the screen over it would lose them).
    if (!closed && cell.damage != Damage::Unreadable) {
        protection.reset();
        if (cell.damage == Damage::Directory) {
            ASSERT_TRUE(QDir(target).removeRecursively());
        }
        if (notARegularFile(cell.damage)) {
            ASSERT_TRUE(QFile::remove(target));
        }
        EXPECT_TRUE(form.close());
    }
}

std::vector<Cell> everyCell() {
    std::vector<Cell> cells;
    for (const QString& file : {Diary, Plan, Notes, Settings, Copy})
        for (int damage = 0; damage <= int(Damage::EndlessLink); ++damage)
            cells.push_back({file, Damage(damage)});
    return cells;
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(everyCell()),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                             QString file = info.param.file;
                             file.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
                             return file.toStdString() + damageName(info.param.damage);
                         });
