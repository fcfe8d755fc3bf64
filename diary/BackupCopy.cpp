#include "diary/BackupCopy.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "diary/DiaryEntry.h"
#include "platform/AtomicFile.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"
#include "platform/SystemErrorText.h"
#include "platform/Windows1250.h"

namespace Backup {

namespace {

// The file of the copy named `name` (as typed, no ".ekd").
QString copyPath(const QString& programFolder, const QString& name) {
    return DataFiles::copiesFolder(programFolder) + QLatin1Char('/') + name + Extension;
}

bool makeCopiesFolder(const QString& programFolder) {
    return QDir().mkpath(DataFiles::copiesFolder(programFolder));
}

QByteArray readWhole(const QByteArray& nativePath) {
    QFile file;
    if (!openRegularFile(file, nativePath, QIODevice::ReadOnly))
        throw FileError(errno == EINVAL ? QStringLiteral("nie jest zwykłym plikiem")
                                        : systemErrorText(errno));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(file.errorString());
    return bytes;
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    replaceFileAtomically(path, [&bytes](QIODevice& out) { writeAllBytes(out, bytes); });
}

bool leavesFolder(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return true;
    const QStringList steps = name.split(QLatin1Char('/'));
    return steps.contains(QStringLiteral(".."));
}

// No diary is larger than its table's slots and a few records beyond; a copy past this is no diary.
constexpr qint64 LargestDiary = 64 * 1024 * 1024;

// A file name as the pupil should read it: as UTF-8 when it is valid UTF-8, else as Windows-1250, the
// code page the earlier program's copies were named in.
QString readableName(const QByteArray& nativeName) {
    const QString asUtf8 = QFile::decodeName(nativeName);
    return QFile::encodeName(asUtf8) == nativeName ? asUtf8 : Windows1250::decode(nativeName);
}

// The copies' files under a folder and its sub-folders (links to folders are not followed), as paths
// relative to it in the system's bytes.
void collectCopyFiles(const QByteArray& folder, const QByteArray& prefix, int depth,
                      QList<QByteArray>& found) {
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return;
    const QByteArray extension = Extension.toLatin1();
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            if (depth < 32)
                collectCopyFiles(path, prefix + name + '/', depth + 1, found);
        } else if (name.endsWith(extension)) {
            found << prefix + name;
        }
    }
    ::closedir(dir);
}

QList<QByteArray> copyFilesUnder(const QByteArray& folder) {
    QList<QByteArray> found;
    collectCopyFiles(folder, QByteArray(), 0, found);
    return found;
}

bool tooLong(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= PATH_MAX)
        return true;
    for (const QByteArray& step : encoded.split('/'))
        if (step.size() > NAME_MAX)
            return true;
    return false;
}

} // namespace

void makeBackupCopy(const QString& programFolder, const QString& name) {
    if (leavesFolder(name))
        throw FileError(QStringLiteral("Nazwa kopii musi wskazywać plik w folderze kopie."));
    const QString copyFile = copyPath(programFolder, name);
    if (tooLong(copyFile))
        throw FileError(QStringLiteral("Nazwa kopii jest za długa."));
    const QString diaryPath = DataFiles::diaryPath(programFolder);
    if (!QFileInfo(diaryPath).isFile())
        throw FileError(QStringLiteral("Nie ma pliku dane.ekd."));
    if (!makeCopiesFolder(programFolder))
        throw FileError(QStringLiteral("Nie można utworzyć folderu kopie."));
    if (!QFileInfo(copyFile).dir().exists())
        throw FileError(QStringLiteral("Nie ma folderu %1.").arg(QFileInfo(copyFile).dir().path()));
    writeWhole(copyFile, readWhole(QFile::encodeName(diaryPath)));
}

DiarySummary summarize(const QString& path, const RegionalSettings& regional) {
    DiarySummary summary = summarize(QFile::encodeName(path), regional);
    summary.path = path;
    summary.name = QFileInfo(path).fileName();
    return summary;
}

DiarySummary summarize(const QByteArray& nativePath, const RegionalSettings& regional) {
    DiarySummary summary;
    summary.nativePath = nativePath;
    summary.path = readableName(nativePath);
    summary.name = QFileInfo(summary.path).fileName();
    struct stat info {};
    summary.exists = ::stat(nativePath.constData(), &info) == 0;
    if (!summary.exists)
        return summary;
    summary.modified =
        QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec).addMSecs(info.st_mtim.tv_nsec / 1000000);
    QFile file;
    QByteArray bytes;
    // Something in a copy's place that is no regular file is listed as damaged, and never read.
    if (!openRegularFile(file, nativePath, QIODevice::ReadOnly) || !readAtMost(file, LargestDiary, bytes)) {
        summary.damaged = true;
        return summary;
    }
    summarizeRecords(bytes, regional, summary);
    return summary;
}

void summarizeRecords(const QByteArray& bytes, const RegionalSettings& regional, DiarySummary& summary) {
    summary.size = bytes.size();
    summary.damaged = bytes.size() % TDiaryEntry::Size != 0;
    summary.entries = 0;
    summary.first = summary.last = QDate();
    for (qsizetype at = 0; at + TDiaryEntry::Size <= bytes.size(); at += TDiaryEntry::Size) {
        TDiaryEntry entry;
        std::memcpy(entry.bytes.data(), bytes.constData() + at, TDiaryEntry::Size);
        if (!entry.isPresent())
            continue;
        ++summary.entries;
        const QDate day = regional.strToDate(entry.text(DiaryField::EntryDate));
        if (!day.isValid())
            continue;
        if (!summary.first.isValid() || day < summary.first)
            summary.first = day;
        if (!summary.last.isValid() || day > summary.last)
            summary.last = day;
    }
}

QList<DiarySummary> listCopies(const QString& programFolder, const RegionalSettings& regional) {
    const QByteArray folder = QFile::encodeName(DataFiles::copiesFolder(programFolder));
    QList<DiarySummary> copies;
    for (const QByteArray& relative : copyFilesUnder(folder)) {
        DiarySummary copy = summarize(folder + '/' + relative, regional);
        copy.name = readableName(relative);
        copy.name.chop(Extension.size());
        copies << copy;
    }
    std::sort(copies.begin(), copies.end(), [](const DiarySummary& a, const DiarySummary& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    return copies;
}

QString safetyCopyName(const QDateTime& when) {
    return QStringLiteral("przed przywróceniem ") + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
}

QString restoreBackupCopy(const QString& programFolder, const QString& copyPath, const QDateTime& when) {
    return restoreBackupCopy(programFolder, QFile::encodeName(copyPath), when);
}

QString restoreBackupCopy(const QString& programFolder, const QByteArray& copyNativePath,
                          const QDateTime& when) {
    const QByteArray copy = readWhole(copyNativePath);
    const QString diaryPath = DataFiles::diaryPath(programFolder);
    QString keptAs;
    if (QFileInfo(diaryPath).isFile()) {
        if (!makeCopiesFolder(programFolder))
            throw FileError(QStringLiteral("Nie można utworzyć folderu kopie."));
        const QString base = safetyCopyName(when);
        keptAs = base;
        for (int n = 2; QFileInfo::exists(copyPath(programFolder, keptAs)); ++n)
            keptAs = base + QStringLiteral(" (%1)").arg(n);
        writeWhole(copyPath(programFolder, keptAs), readWhole(QFile::encodeName(diaryPath)));
    }
    writeWhole(diaryPath, copy);
    return keptAs;
}

} // namespace Backup
