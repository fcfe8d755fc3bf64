#include "diary/BackupCopy.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "diary/DiaryEntry.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"

namespace Backup {

namespace {

const QString DiaryFileName = QStringLiteral("dane.ekd");

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.errorString());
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

QString MakeBackupCopy(const QString& programFolder, const QString& name) {
    if (leavesFolder(name))
        return QStringLiteral("Nazwa kopii musi wskazywać plik w folderze kopie.");
    const QString copyPath = programFolder + FolderName + QLatin1Char('/') + name + Extension;
    if (tooLong(copyPath))
        return QStringLiteral("Nazwa kopii jest za długa.");
    const QString diaryPath = programFolder + DiaryFileName;
    if (!QFileInfo(diaryPath).isFile())
        return QStringLiteral("Nie ma pliku dane.ekd.");
    if (!QDir(programFolder).mkpath(FolderName))
        return QStringLiteral("Nie można utworzyć folderu kopie.");
    if (!QFileInfo(copyPath).dir().exists())
        return QStringLiteral("Nie ma folderu %1.").arg(QFileInfo(copyPath).dir().path());
    try {
        writeWhole(copyPath, readWhole(diaryPath));
    } catch (const FileError& error) {
        return error.systemText();
    }
    return QString();
}

DiarySummary summarize(const QString& path, const RegionalSettings& regional) {
    DiarySummary summary;
    summary.path = path;
    summary.name = QFileInfo(path).fileName();
    const QFileInfo info(path);
    summary.exists = info.isFile();
    if (!summary.exists)
        return summary;
    summary.modified = info.lastModified();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        summary.damaged = true;
        return summary;
    }
    summarizeRecords(file.readAll(), regional, summary);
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
    const QString folder = programFolder + FolderName;
    QList<DiarySummary> copies;
    QDirIterator files(folder, {QStringLiteral("*") + Extension}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        DiarySummary copy = summarize(files.next(), regional);
        copy.name = QDir(folder).relativeFilePath(copy.path);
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

QString RestoreBackupCopy(const QString& programFolder, const QString& copyPath, const QDateTime& when) {
    const QByteArray copy = readWhole(copyPath);
    const QString diaryPath = programFolder + DiaryFileName;
    QString keptAs;
    if (QFileInfo(diaryPath).isFile()) {
        if (!QDir(programFolder).mkpath(FolderName))
            throw FileError(QStringLiteral("Nie można utworzyć folderu kopie."));
        const QString base = safetyCopyName(when);
        keptAs = base;
        for (int n = 2; QFileInfo::exists(programFolder + FolderName + QLatin1Char('/') + keptAs + Extension);
             ++n)
            keptAs = base + QStringLiteral(" (%1)").arg(n);
        writeWhole(programFolder + FolderName + QLatin1Char('/') + keptAs + Extension, readWhole(diaryPath));
    }
    writeWhole(diaryPath, copy);
    return keptAs;
}

} // namespace Backup
