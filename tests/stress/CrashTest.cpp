// Kills a process that keeps storing one of the program's files, at seeded random moments, and checks
// after every kill that the file is one whole version: the last one committed before the kill or the
// one being committed, and that no stray file was left beside it.
//
//   crash_test <diary|plan|notes|settings|restore|all> [kills=200] [seed=1]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "diary/BackupCopy.h"
#include "diary/DiaryFile.h"
#include "diary/LessonPlan.h"
#include "diary/NotesFile.h"
#include "platform/PlikiINI.h"

namespace {

const QString Section = QStringLiteral("Próba");
const QString Key = QStringLiteral("Wersja");
const QByteArray SettingsBase = "[Vardel - Menu]\r\nAutostart=1\r\n[Pomoc - Vardel]\r\nDymki=1\r\n";
const QDateTime RestoreTime(QDate(2026, 3, 1), QTime(12, 0));

// One kind of store: the file it replaces, the bytes of its version n, how to store version n.
struct Kind {
    const char* name;
    QString file;
    QByteArray (*bytesOf)(long n);
    void (*store)(const QString& folder, long n);
};

QByteArray written(const std::function<void(QIODevice&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return buffer.data();
}

// Version n of the diary holds 1..3001 entries, each carrying n, so the table grows with n.
DiaryTable diaryVersion(long n) {
    DiaryTable table;
    const int count = int((n - 1) % DiaryTable::SlotCount) + 1;
    for (int k = 1; k <= count; ++k)
        table.edit(k, [&](TDiaryEntry& entry) {
            entry.setText(DiaryField::EntryDate, QDate(2000, 1, 1).addDays(k).toString(Qt::ISODate));
            entry.setText(DiaryField::TestSubject, QStringLiteral("wersja %1").arg(n));
        });
    return table;
}

QByteArray diaryBytes(long n) {
    const DiaryTable table = diaryVersion(n);
    return written([&](QIODevice& out) { writeDiaryRecords(out, table, table.CountEntries()); });
}

TLessonPlan planVersion(long n) {
    TLessonPlan plan;
    for (int slot = 0; slot < TLessonPlan::SlotCount; ++slot)
        plan.setText(slot, QStringLiteral("lekcja %1.%2").arg(n).arg(slot));
    return plan;
}

QString notesVersion(long n) {
    return QStringLiteral("zażółć gęślą jaźń %1\n").repeated(int(n % 400) + 1);
}

// The two copies that the restore store puts back in turn; version 0 is the diary before the first.
QByteArray restoreBytes(long n) {
    return diaryBytes(n % 2 == 1 ? 7 : 20);
}

QString copyPath(const QString& folder, long n) {
    return folder + QStringLiteral("kopie/") +
           (n % 2 == 1 ? QStringLiteral("A.ekd") : QStringLiteral("B.ekd"));
}

const Kind Kinds[] = {
    {"diary", QStringLiteral("dane.ekd"), diaryBytes,
     [](const QString& folder, long n) {
         const DiaryTable table = diaryVersion(n);
         WriteDiaryFile(folder + QStringLiteral("dane.ekd"), table, table.CountEntries());
     }},
    {"plan", QStringLiteral("plan.ekd"),
     [](long n) { return written([n](QIODevice& out) { writeLessonPlan(out, planVersion(n)); }); },
     [](const QString& folder, long n) {
         writePlanFile(folder + QStringLiteral("plan.ekd"), planVersion(n));
     }},
    {"notes", QStringLiteral("Notatki.ekd"),
     [](long n) { return written([n](QIODevice& out) { writeNotes(out, notesVersion(n)); }); },
     [](const QString& folder, long n) {
         writeNotesFile(folder + QStringLiteral("Notatki.ekd"), notesVersion(n));
     }},
    {"settings", QStringLiteral("Ustawienia/Ustawienia.ini"),
     [](long n) { return IniText::withValue(SettingsBase, Section, Key, QString::number(n)); },
     [](const QString& folder, long n) {
         WriteIniString(Section, Key, QString::number(n),
                        folder + QStringLiteral("Ustawienia/Ustawienia.ini"));
     }},
    {"restore", QStringLiteral("dane.ekd"), restoreBytes,
     [](const QString& folder, long n) {
         const QString kept = Backup::restoreBackupCopy(folder, copyPath(folder, n), RestoreTime);
         // The copy of the replaced diary is a file the pupil keeps; here it would only pile up.
         QFile::remove(folder + QStringLiteral("kopie/") + kept + Backup::Extension);
     }},
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot lay %s", qPrintable(path));
}

// Stores version start, start+1, ... until killed, telling the parent each committed version.
[[noreturn]] void storeForever(const Kind& kind, const QString& folder, long start, int reportFd) {
    for (long n = start;; ++n) {
        kind.store(folder, n);
        const QByteArray line = QByteArray::number(qlonglong(n)) + '\n';
        if (write(reportFd, line.constData(), size_t(line.size())) != line.size())
            _exit(3);
    }
}

long lastReported(int readFd, long fallback) {
    QByteArray all;
    char chunk[4096];
    for (ssize_t got; (got = read(readFd, chunk, sizeof chunk)) > 0;)
        all.append(chunk, got);
    const QList<QByteArray> lines = all.split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (!line->isEmpty())
            return line->toLong();
    return fallback;
}

// Every file under the folder, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A temporary file of the store, as it stands when the kill came between its creation and its rename:
// the stored file's name and six more characters. Nothing reads it, and the restore program lists
// only names ending in ".ekd".
bool isTemporaryOf(const QString& file, const QString& stored) {
    static const QRegularExpression Suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return file.startsWith(stored) && Suffix.match(file.mid(stored.size())).hasMatch();
}

// What may stand in the folder besides the stored file: the copies a restore reads, the copy of the
// replaced diary when the kill came before the child removed it (then it must be whole too), and a
// store's temporary file. The last two are counted and removed so that they do not pile up.
QString strayFile(const Kind& kind, const QString& folder, const QStringList& files, int& temporaries) {
    const bool restore = qstrcmp(kind.name, "restore") == 0;
    for (const QString& file : files) {
        if (file == kind.file ||
            (restore && (file == QLatin1String("kopie/A.ekd") || file == QLatin1String("kopie/B.ekd"))))
            continue;
        const QByteArray bytes = fileBytes(folder + file);
        const bool keptDiary = restore && file.startsWith(QStringLiteral("kopie/przed ")) &&
                               file.endsWith(Backup::Extension) &&
                               (bytes == restoreBytes(0) || bytes == restoreBytes(1));
        const bool temporary = isTemporaryOf(file, kind.file) ||
                               (restore && file.startsWith(QStringLiteral("kopie/przed ")) &&
                                isTemporaryOf(file, file.left(file.lastIndexOf(Backup::Extension) + 4)));
        if (!keptDiary && !temporary)
            return file;
        temporaries += temporary;
        QFile::remove(folder + file);
    }
    return QString();
}

// A later start of the restore program sees exactly the two copies, whole.
bool restoreListsOnlyWholeCopies(const QString& folder) {
    const QList<Backup::DiarySummary> copies = Backup::listCopies(folder, RegionalSettings::polishDefaults());
    for (const Backup::DiarySummary& copy : copies)
        if (copy.damaged || (copy.name != QLatin1String("A") && copy.name != QLatin1String("B") &&
                             !copy.name.startsWith(QStringLiteral("przed "))))
            return false;
    return true;
}

bool run(const Kind& kind, int kills, unsigned seed) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    if (qstrcmp(kind.name, "restore") == 0) {
        writeFile(copyPath(folder, 1), restoreBytes(1));
        writeFile(copyPath(folder, 2), restoreBytes(2));
    }
    writeFile(folder + kind.file, kind.bytesOf(0));
    std::mt19937 random(seed);
    // Up to 10 ms: long enough for many stores per run, short enough that most kills land mid-store.
    std::uniform_int_distribution<int> delayMicroseconds(0, 10000);
    long onDisk = 0;
    long committed = 0;
    int temporaries = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return false;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            storeForever(kind, folder, onDisk + 1, pipeFds[1]);
        }
        close(pipeFds[1]);
        usleep(useconds_t(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const long last = lastReported(pipeFds[0], onDisk);
        close(pipeFds[0]);
        committed += last - onDisk;
        const QByteArray bytes = fileBytes(folder + kind.file);
        if (bytes == kind.bytesOf(last))
            onDisk = last;
        else if (bytes == kind.bytesOf(last + 1))
            onDisk = last + 1;
        else {
            std::fprintf(stderr, "%s: kill %d (seed %u): %s is %lld bytes, neither version %ld nor %ld\n",
                         kind.name, kill, seed, qPrintable(kind.file), qlonglong(bytes.size()), last,
                         last + 1);
            return false;
        }
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::fprintf(stderr, "%s: the writer ended by itself (status %d)\n", kind.name, status);
            return false;
        }
        if (qstrcmp(kind.name, "restore") == 0 && !restoreListsOnlyWholeCopies(folder)) {
            std::fprintf(stderr, "%s: kill %d (seed %u): the restore program lists a damaged copy\n",
                         kind.name, kill, seed);
            return false;
        }
        const QString stray = strayFile(kind, folder, filesUnder(folder), temporaries);
        if (!stray.isEmpty()) {
            std::fprintf(stderr, "%s: kill %d (seed %u) left %s\n", kind.name, kill, seed, qPrintable(stray));
            return false;
        }
    }
    std::printf("%s: %d kills survived of %d, %ld versions committed, %d temporary files left beside\n",
                kind.name, kills, kills, committed, temporaries);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
    const int kills = argc > 2 ? std::atoi(argv[2]) : 200;
    const unsigned seed = argc > 3 ? unsigned(std::strtoul(argv[3], nullptr, 10)) : 1u;
    bool ok = true;
    bool known = false;
    for (const Kind& kind : Kinds) {
        if (which != QLatin1String("all") && which != QLatin1String(kind.name))
            continue;
        known = true;
        ok = run(kind, kills, seed) && ok;
    }
    if (!known)
        std::fprintf(stderr, "usage: crash_test <diary|plan|notes|settings|restore|all> [kills] [seed]\n");
    return ok && known ? 0 : 1;
}
