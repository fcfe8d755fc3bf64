/*
 * Checks the homework folder against a real directory: items are added, saved, removed and
 * restored while the test changes the files behind the folder's back, as a phone or sync tool
 * would. The folder compares a file with what it last read or wrote, and from that it writes,
 * merges, writes again or refuses. The tests judge it by its return values, by the bytes on disk
 * and by a second folder object that reads the directory afresh. Time comes from a clock the tests
 * set, so stamps and the question of which side is later are predictable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "HomeworkTestSupport.h"
#include "homework/HomeworkCalendarText.h"
#include "homework/HomeworkFolder.h"
#include "platform/FileError.h"
#include "support/TestFiles.h"

namespace {

using SaveKind = HomeworkFolder::SaveKind;
using Removal = HomeworkFolder::Removal;

// Gives each test an empty temporary directory and a folder object for a subdirectory that does
// not exist yet. A test that writes files there itself has to make the directory first.
class HomeworkFolderTest : public ::testing::Test {
protected:
    QString pathOf(const QString& fileName) const { return folderPath + QLatin1Char('/') + fileName; }
    QString fileOf(const HomeworkItem& item) const { return pathOf(item.uid + QStringLiteral(".ics")); }

    // The names in the folder, hidden ones included.
    QStringList names() const {
        // The Hidden and System filters are needed to see dot files and special files such as a
        // FIFO, so a leftover temporary file cannot escape the comparisons.
        return QDir(folderPath)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Another Vardel (or a fresh start) reading the folder.
    HomeworkItem readAgain(const QString& uid) const {
        // A separate object shares no memory with the folder under test, so it sees only what
        // really reached the disk.
        HomeworkFolder other(folderPath);
        other.load();
        for (const HomeworkItem& item : other.items())
            if (item.uid == uid)
                return item;
        // Marks the test as failed and lets it run on with an empty item.
        ADD_FAILURE() << "no item " << uid.toStdString();
        return {};
    }

    // The members are initialised in this order: folderPath needs temporary, and folder needs
    // folderPath.
    QTemporaryDir temporary;
    QString folderPath = temporary.path() + QStringLiteral("/zadania");
    QDateTime clock = utc("2026-09-14T16:00:00");
    // The clock is read at each call, so assigning clock sets the time of the next write.
    HomeworkFolder folder{folderPath, [this] { return clock; }};
};

HomeworkItem matematyka() {
    return homework(QStringLiteral("Matematyka"), QStringLiteral("zadania 1-5"), day("2026-09-14"),
                    day("2026-09-16"));
}

// A VTODO file as another program writes it.
QByteArray todoText(const char* uid, const char* summary) {
    // Has bare LF line ends, a foreign PRODID and an unknown X- property, and no CATEGORIES,
    // SEQUENCE or LAST-MODIFIED, so reading must cope with their absence and a rewrite must keep
    // what is foreign.
    return QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//EN\nBEGIN:VTODO\nUID:") + uid +
           "\nDTSTAMP:20260901T080000Z\nSUMMARY:" + summary +
           "\nX-OTHER-APP:zachowaj\nEND:VTODO\nEND:VCALENDAR\n";
}

} // namespace

// A folder not there yet holds no items and is made by the first item written, in <UID>.ics.
TEST_F(HomeworkFolderTest, MissingFolderIsEmptyUntilTheFirstItem) {
    EXPECT_TRUE(folder.load().files.empty());
    EXPECT_TRUE(folder.contents().leftAlone.empty());
    EXPECT_EQ(folder.contents().problem, QString());
    // Loading alone must not create the directory.
    EXPECT_FALSE(QFileInfo::exists(folderPath));

    // iCalendar times have whole seconds. The added item must already carry 16:00:00 without the
    // 750 ms, or it would differ from the same item read back from its file.
    clock = utc("2026-09-14T16:00:00.750");
    const HomeworkItem added = folder.add(matematyka());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^vardel-[0-9a-f]{32}$")).match(added.uid).hasMatch())
        << added.uid.toStdString();
    EXPECT_EQ(added.sequence, 0);
    EXPECT_EQ(added.lastModified, utc("2026-09-14T16:00:00"));
    EXPECT_EQ(names(), QStringList{added.uid + QStringLiteral(".ics")});
    expectSameItem(readAgain(added.uid), added);
    const QByteArray text = readFileBytes(fileOf(added));
    EXPECT_TRUE(text.contains("\r\nCREATED:20260914T160000Z\r\n"));
    EXPECT_TRUE(text.contains("\r\nSEQUENCE:0\r\n"));
}

// The folder's own name taken by a file, or a folder Vardel may not write in: a Polish reason, and
// nothing written.
TEST_F(HomeworkFolderTest, AWriteThatFailsThrowsFileError) {
    // A plain file takes the path where the directory should be, so it can neither be read as a
    // folder nor be created.
    writeFileBytes(folderPath, "nie folder");
    folder.load();
    try {
        folder.add(matematyka());
        // Reached only if add() did not throw. FAIL records the failure and returns from the test;
        // it throws nothing that the catch below could take.
        FAIL() << "added into a file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemText(), QStringLiteral("zadania: nie jest folderem"));
    }
    EXPECT_EQ(readFileBytes(folderPath), QByteArray("nie folder"));

    // A second folder object on the temporary directory itself, which exists and can be written,
    // for the case where permission is lost only after an item has been stored.
    HomeworkFolder inTemporary(temporary.path(), [this] { return clock; });
    inTemporary.load();
    const HomeworkItem item = inTemporary.add(matematyka());
    const QString path = temporary.path() + QLatin1Char('/') + item.uid + QStringLiteral(".ics");
    const QByteArray before = readFileBytes(path);
    HomeworkItem edited = item;
    edited.done = true;
    {
        // The block keeps the protection to the save alone; the comparison after it runs without
        // it.
        WriteProtection protection(path, WriteProtection::Folder);
        try {
            inTemporary.save(edited);
            FAIL() << "saved in a write-protected folder";
        } catch (const FileError& error) {
            EXPECT_EQ(error.systemText(), item.uid + QStringLiteral(".ics: Brak uprawnień"));
        }
    }
    // A failed save must leave the old contents whole, neither emptied nor half written.
    EXPECT_EQ(readFileBytes(path), before);
}

// A file Vardel may not read is left alone with the system's reason; the others are read.
TEST_F(HomeworkFolderTest, AFileThatCannotBeReadIsLeftAlone) {
    const QString secret = temporary.path() + QStringLiteral("/secret.ics");
    const QString open = temporary.path() + QStringLiteral("/open.ics");
    writeFileBytes(secret, todoText("tajne", "Nie do czytania"));
    writeFileBytes(open, todoText("jawne", "Do czytania"));
    // Takes away every permission bit. Root may read such a file all the same, which is why the
    // load below runs under the protection object.
    QFile::setPermissions(secret, QFileDevice::Permissions());
    HomeworkFolder inTemporary(temporary.path());
    {
        WriteProtection protection(open); // as root, acts as nobody meanwhile
        inTemporary.load();
    }
    // Asserted before front(), which is undefined on an empty vector.
    ASSERT_EQ(inTemporary.items().size(), 1u);
    EXPECT_EQ(inTemporary.items().front().uid, QStringLiteral("jawne"));
    ASSERT_EQ(inTemporary.contents().leftAlone.size(), 1u);
    EXPECT_EQ(inTemporary.contents().leftAlone.front().fileName, QStringLiteral("secret.ics"));
    EXPECT_EQ(inTemporary.contents().leftAlone.front().reason,
              QStringLiteral("nie da się odczytać: Brak uprawnień"));
}

// Vardel's edit of an item whose file the phone changed meanwhile, merged field by field; a file
// deleted meanwhile is written again. The item was stored at 16:00, the pupil's edit is saved at
// 18:00; the phone's edits are stamped 17:00 (older) or 19:00 (newer).
TEST_F(HomeworkFolderTest, EditsMergeWithChangesMadeElsewhere) {
    const QByteArray older = "LAST-MODIFIED:20260914T170000Z";
    const QByteArray newer = "LAST-MODIFIED:20260914T190000Z";
    // One row for each situation: what happens to the file elsewhere, what the pupil changes in
    // Vardel, then the kind of save and the fields expected afterwards. The description is empty
    // unless both sides changed the same field, when it holds the value that lost.
    const struct {
        const char* what;
        std::function<void(const QString&)> elsewhere;
        std::function<void(HomeworkItem&)> inVardel;
        SaveKind kind;
        const char* text;
        QDate due;
        bool done;
        const char* description;
        int sequence;
    } cases[] = {
        {"nothing elsewhere", [](const QString&) {},
         [](HomeworkItem& item) { item.text = QStringLiteral("zadania 1-6"); }, SaveKind::Written,
         "zadania 1-6", day("2026-09-16"), false, "", 1},
        {"only the file changed",
         [&](const QString& path) {
             // Nothing is changed in Vardel, yet the save still takes over the new due day. The
             // sequence goes above the file's: 4 becomes 5, while the item in memory was at 0.
             editElsewhere(path, {"DUE;VALUE=DATE:20260917", older, "SEQUENCE:4"});
         },
         [](HomeworkItem&) {}, SaveKind::Merged, "zadania 1-5", day("2026-09-17"), false, "", 5},
        {"only Vardel changed a field Vardel knows",
         [&](const QString& path) {
             // PRIORITY is not among the fields compared below, so the result is the pupil's tick
             // alone; the loop checks for this row that the line is still in the file.
             editElsewhere(path, {"PRIORITY:1", older});
         },
         [](HomeworkItem& item) { item.done = true; }, SaveKind::Merged, "zadania 1-5", day("2026-09-16"),
         true, "", 1},
        {"each changed another field",
         [&](const QString& path) {
             // The later stamp does not decide anything here: the two sides changed different
             // fields, so both changes are kept.
             editElsewhere(path, {"DUE;VALUE=DATE:20260917", newer});
         },
         [](HomeworkItem& item) { item.done = true; }, SaveKind::Merged, "zadania 1-5", day("2026-09-17"),
         true, "", 1},
        {"both changed the text, Vardel later",
         [&](const QString& path) {
             // 17:00 is before the save at 18:00, so the pupil's text stays and the phone's goes
             // into the description. The subject before the colon in SUMMARY is not part of the
             // text.
             editElsewhere(path, {"SUMMARY:Matematyka: zadania 1-10", older});
         },
         [](HomeworkItem& item) { item.text = QStringLiteral("zadania 1-6"); }, SaveKind::Merged,
         "zadania 1-6", day("2026-09-16"), false, "Tekst z drugiej kopii: zadania 1-10", 1},
        {"both changed the text, the phone later",
         [&](const QString& path) {
             // 19:00 is after the save at 18:00, so the same two edits end the other way round.
             // The file's sequence of 2 gives 3.
             editElsewhere(path, {"SUMMARY:Matematyka: zadania 1-10", newer, "SEQUENCE:2"});
         },
         [](HomeworkItem& item) { item.text = QStringLiteral("zadania 1-6"); }, SaveKind::Merged,
         "zadania 1-10", day("2026-09-16"), false, "Tekst z drugiej kopii: zadania 1-6", 3},
        {"both changed the due day, the phone later",
         [&](const QString& path) {
             // A due day that loses is kept in words as well, under its own label, so the pupil
             // can still see the 17th.
             editElsewhere(path, {"DUE;VALUE=DATE:20260918", newer});
         },
         [](HomeworkItem& item) { item.due = day("2026-09-17"); }, SaveKind::Merged, "zadania 1-5",
         day("2026-09-18"), false, "Termin z drugiej kopii: 2026-09-17", 1},
        {"the phone dropped the categories and ticked it",
         [&](const QString& path) {
             // The phone's stamp is later, but it did not touch the text, so the pupil's text
             // stands without a conflict. The subject missing from CATEGORIES must not put
             // "Matematyka: " into the text either.
             editElsewhere(path, {"CATEGORIES", "STATUS:COMPLETED", newer});
         },
         [](HomeworkItem& item) { item.text = QStringLiteral("zadania 1-6"); }, SaveKind::Merged,
         "zadania 1-6", day("2026-09-16"), true, "", 1},
        {"deleted on the phone", [](const QString& path) { QFile::remove(path); },
         [](HomeworkItem& item) { item.done = true; }, SaveKind::WrittenAgain, "zadania 1-5",
         day("2026-09-16"), true, "", 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Every row starts from nothing: the directory is deleted, the clock set back to 16:00,
        // and the load makes the folder object forget the item of the row before.
        QDir(folderPath).removeRecursively();
        clock = utc("2026-09-14T16:00:00");
        folder.load();
        HomeworkItem edited = folder.add(matematyka());
        const QString path = fileOf(edited);
        // The file changes first, and only then is the edit saved; the folder object is not told
        // and has to notice the change within save().
        test.elsewhere(path);
        test.inVardel(edited);

        clock = utc("2026-09-14T18:00:00");
        const HomeworkFolder::Saved saved = folder.save(edited);
        EXPECT_EQ(saved.kind, test.kind);
        EXPECT_EQ(saved.item.text, QString::fromUtf8(test.text));
        EXPECT_EQ(saved.item.due, test.due);
        EXPECT_EQ(saved.item.done, test.done);
        // A done item is expected to carry the time of the save, also in the row where the tick
        // came from the phone, which set only STATUS.
        EXPECT_EQ(saved.item.completed, test.done ? clock : QDateTime());
        EXPECT_EQ(saved.item.description, QString::fromUtf8(test.description));
        EXPECT_EQ(saved.item.sequence, test.sequence);
        EXPECT_EQ(saved.item.lastModified, clock);
        // No row has more than one clash, so a note in the description means exactly one conflict.
        EXPECT_EQ(saved.conflicts, QString::fromUtf8(test.description).isEmpty() ? 0 : 1);
        // Stored under its name, as stored; what the phone added stays.
        EXPECT_EQ(names(), QStringList{edited.uid + QStringLiteral(".ics")});
        // What save() returned must equal what a fresh reader finds, or the caller would show
        // something other than the stored item.
        expectSameItem(readAgain(edited.uid), saved.item);
        if (std::string(test.what) == "only Vardel changed a field Vardel knows") {
            EXPECT_TRUE(readFileBytes(path).contains("\r\nPRIORITY:1\r\n"));
        }

        // The file is now as Vardel wrote it: the next edit needs no merge.
        edited = saved.item;
        // A second edit from the returned item checks that the folder now takes its own last write
        // as the known state; otherwise it would report Merged again.
        edited.description = QStringLiteral("dalej");
        EXPECT_EQ(folder.save(edited).kind, SaveKind::Written);
    }
}

// A file replaced meanwhile by something that is not this item any more is neither merged nor
// overwritten: the pupil hears why and the caller reads the folder again.
TEST_F(HomeworkFolderTest, FileReplacedByWhatIsNoLongerTheItemIsNotOverwritten) {
    // Text that is not a calendar, a valid item with another UID, and a calendar with an event
    // only. None of them can be merged with the item that used to be there.
    const QByteArray replacements[] = {
        "zepsuty plik\n",
        todoText("kto-inny", "Cudze zadanie"),
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:x\nEND:VEVENT\nEND:VCALENDAR\n",
    };
    for (const QByteArray& replacement : replacements) {
        SCOPED_TRACE(replacement.toStdString());
        folder.load();
        HomeworkItem item = folder.add(matematyka());
        writeFileBytes(fileOf(item), replacement);
        item.done = true;
        EXPECT_THROW(folder.save(item), FileError);
        EXPECT_EQ(readFileBytes(fileOf(item)), replacement);
        // Clears the directory so the next round's load finds it empty.
        QFile::remove(fileOf(item));
    }
}

// Removing deletes only a file as Vardel read it; restoring writes it back under its old name with
// what Vardel does not know and a higher SEQUENCE.
TEST_F(HomeworkFolderTest, RemoveAndRestore) {
    QDir().mkpath(folderPath);
    // The file name differs from the UID, as with files a sync server names itself, so removing
    // and restoring cannot work out the path from the UID.
    writeFileBytes(pathOf(QStringLiteral("abc123.ics")), todoText("z-telefonu", "Fizyka: doświadczenie"));
    folder.load();
    // Taken as a copy before the removal, since it is handed back to restore() afterwards.
    const HomeworkItem fromPhone = folder.items().front();
    const HomeworkItem added = folder.add(matematyka());

    EXPECT_EQ(folder.remove(fromPhone.uid), Removal::Removed);
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("abc123.ics"))));
    EXPECT_EQ(folder.items().size(), 1u);

    clock = utc("2026-09-14T16:05:00");
    const HomeworkItem restored = folder.restore(fromPhone);
    // The phone's file had no SEQUENCE, which counts as 0, so the restored item has 1.
    EXPECT_EQ(restored.sequence, 1);
    EXPECT_EQ(restored.text, QStringLiteral("Fizyka: doświadczenie")) << "no CATEGORIES: no subject";
    const QByteArray text = readFileBytes(pathOf(QStringLiteral("abc123.ics")));
    // HomeworkItem is not asked about these lines; they must come back from the file's earlier
    // contents, not from a newly written calendar.
    EXPECT_TRUE(text.contains("\r\nX-OTHER-APP:zachowaj\r\n"));
    EXPECT_TRUE(text.contains("\r\nPRODID:-//Other//EN\r\n"));
    expectSameItem(readAgain(fromPhone.uid), restored);

    // Changed on the phone since Vardel read it: not deleted.
    editElsewhere(fileOf(added), {"SUMMARY:Matematyka: zadania 1-10"});
    // Recorded after the foreign edit, so the comparison shows that the refused removal itself
    // changed nothing.
    const Untouched changed = untouched(fileOf(added));
    EXPECT_EQ(folder.remove(added.uid), Removal::ChangedOnDisk);
    EXPECT_EQ(untouched(fileOf(added)), changed);

    // Deleted on the phone: nothing to delete.
    QFile::remove(pathOf(QStringLiteral("abc123.ics")));
    // The same answer covers an item whose file has vanished and a UID the folder never held;
    // neither is an error.
    EXPECT_EQ(folder.remove(fromPhone.uid), Removal::AlreadyGone);
    EXPECT_EQ(folder.remove(QStringLiteral("nigdy-nie-było")), Removal::AlreadyGone);

    // A restore never writes over a file that took the name meanwhile.
    writeFileBytes(pathOf(QStringLiteral("abc123.ics")), "cudzy\n");
    // The name is taken by other content, so restore() must refuse, and the bytes must remain as
    // they are.
    EXPECT_THROW(folder.restore(fromPhone), FileError);
    EXPECT_EQ(readFileBytes(pathOf(QStringLiteral("abc123.ics"))), QByteArray("cudzy\n"));
}

// Everything in the folder that is not one item's file is listed with its reason and never touched,
// while Vardel adds, edits and removes its items beside it; an item a sync tool named its own way
// keeps its name.
TEST_F(HomeworkFolderTest, FilesLeftAloneAreNeverTouched) {
    QDir().mkpath(folderPath);
    QDir().mkpath(temporary.path() + QStringLiteral("/outside"));
    const QString outside = temporary.path() + QStringLiteral("/outside/item.ics");
    // The target of the symbolic link below. It is a valid item, so it would turn up in the list
    // if the link were followed.
    writeFileBytes(outside, todoText("na-zewnatrz", "Poza folderem"));
    writeFileBytes(pathOf(QStringLiteral("1f0e9d8c.ics")), todoText("z-serwera", "Chemia: tabela"));
    // One file for each reason to leave something alone. The summary of big.ics is by itself
    // MaxFileBytes long, so the calendar lines around it push the file over the limit.
    const std::map<QString, QByteArray> files = {
        {QStringLiteral("event.ics"), "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:e\nDTSTART:"
                                      "20260914T080000Z\nEND:VEVENT\nEND:VCALENDAR\n"},
        {QStringLiteral("broken.ics"), "BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:ucięte\n"},
        {QStringLiteral("empty.ics"), ""},
        {QStringLiteral(".hidden.ics"), todoText("ukryty", "Ukryte")},
        {QStringLiteral("1f0e9d8c.ics.tmp"), todoText("z-serwera", "Chemia: tabela, nowsza")},
        {QStringLiteral("notes.txt"), "notatki\n"},
        {QStringLiteral("dup-a.ics"), todoText("dwa-razy", "Pierwszy")},
        {QStringLiteral("dup-b.ics"), todoText("dwa-razy", "Drugi")},
        {QStringLiteral("big.ics"),
         todoText("duzy", QByteArray(HomeworkFolder::MaxFileBytes, 'x').constData())},
    };
    for (const auto& [name, bytes] : files)
        writeFileBytes(pathOf(name), bytes);
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                        QFile::encodeName(pathOf(QStringLiteral("link.ics"))).constData()),
              0);
    // Opening a FIFO to read blocks until someone writes to it, so load() has to check the file
    // type without such an open, or the test would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pathOf(QStringLiteral("fifo.ics"))).constData(), 0600), 0);
    // A directory whose name ends in .ics shows that the name alone does not make an item.
    QDir().mkpath(pathOf(QStringLiteral("folder.ics")));
    // The state of each entry before Vardel does anything, apart from the one real item, which is
    // edited below and so has to change.
    std::map<QString, Untouched> before;
    for (const QString& name : names())
        if (name != QStringLiteral("1f0e9d8c.ics"))
            before[name] = untouched(pathOf(name));
    const Untouched outsideBefore = untouched(outside);

    const HomeworkFolder::Contents& contents = folder.load();
    // Only the server's file is an item; a link that was followed, a hidden file or either of the
    // duplicates would raise the count.
    ASSERT_EQ(contents.files.size(), 1u);
    EXPECT_EQ(contents.files.front().fileName, QStringLiteral("1f0e9d8c.ics"));
    std::map<QString, QString> reasons;
    for (const LeftAloneFile& file : contents.leftAlone)
        reasons[file.fileName] = file.reason;
    // Both files with the shared UID are listed, not just the second, since nothing tells which of
    // them is the right one.
    const std::map<QString, QString> expected = {
        {QStringLiteral(".hidden.ics"), QStringLiteral("plik ukryty")},
        {QStringLiteral("1f0e9d8c.ics.tmp"), QStringLiteral("nie jest plikiem .ics")},
        {QStringLiteral("big.ics"), QStringLiteral("plik większy niż 64 KiB")},
        {QStringLiteral("broken.ics"), QStringLiteral("to nie jest tekst iCalendar")},
        {QStringLiteral("dup-a.ics"),
         QStringLiteral("ten sam UID co w innym pliku (dwa-razy): zadanie zapisane dwa razy")},
        {QStringLiteral("dup-b.ics"),
         QStringLiteral("ten sam UID co w innym pliku (dwa-razy): zadanie zapisane dwa razy")},
        {QStringLiteral("empty.ics"), QStringLiteral("plik jest pusty")},
        {QStringLiteral("event.ics"), QStringLiteral("to wydarzenie kalendarza, nie zadanie")},
        {QStringLiteral("fifo.ics"), QStringLiteral("nie jest zwykłym plikiem")},
        {QStringLiteral("folder.ics"), QStringLiteral("folder")},
        {QStringLiteral("link.ics"), QStringLiteral("dowiązanie symboliczne")},
        {QStringLiteral("notes.txt"), QStringLiteral("nie jest plikiem .ics")},
    };
    EXPECT_EQ(reasons, expected);

    // From here each kind of write runs beside the files left alone: a save, an add, another save
    // and a removal.
    HomeworkItem fromServer = folder.items().front();
    fromServer.done = true;
    folder.save(fromServer);
    const HomeworkItem added = folder.add(matematyka());
    HomeworkItem edited = added;
    edited.text = QStringLiteral("zadania 1-6");
    folder.save(edited);
    EXPECT_EQ(folder.remove(added.uid), Removal::Removed);
    // Only the UID and done are set, the UID being the one two files share. The folder holds no
    // such item, so it must not pick either file: saving throws and removing finds nothing.
    HomeworkItem duplicate;
    duplicate.uid = QStringLiteral("dwa-razy");
    duplicate.done = true;
    EXPECT_THROW(folder.save(duplicate), FileError);
    EXPECT_EQ(folder.remove(QStringLiteral("dwa-razy")), Removal::AlreadyGone);
    // One more load, so that the comparison also covers reading the folder again after the writes.
    folder.load();

    // Compares the link itself and, below, its target, so a write through the link would be
    // noticed too.
    for (const auto& [name, state] : before)
        EXPECT_EQ(untouched(pathOf(name)), state) << name.toStdString();
    EXPECT_EQ(untouched(outside), outsideBefore);
    QStringList expectedNames{QStringLiteral("1f0e9d8c.ics")};
    for (const auto& entry : before)
        expectedNames << entry.first;
    // names() comes sorted by name, while the item's file was put first here.
    expectedNames.sort();
    EXPECT_EQ(names(), expectedNames) << "no other file, no temporary file left";
    // The edit reached the server's own file name: no second file appeared, and a fresh reader
    // finds the item done.
    EXPECT_TRUE(readAgain(QStringLiteral("z-serwera")).done);
}
