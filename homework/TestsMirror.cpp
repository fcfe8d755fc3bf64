#include "homework/TestsMirror.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "homework/HomeworkFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/SystemErrorText.h"

namespace {

QString fileNameOf(QDate date, DiaryField field) {
    return testEventUid(date, field) + QStringLiteral(".ics");
}

bool isMirrorFileName(const QString& name) {
    QDate date;
    DiaryField field = DiaryField::EntryDate;
    return name.endsWith(QLatin1String(".ics")) &&
           readTestEventUid(QStringView(name).chopped(4), date, field);
}

// Why a name in the folder is none of the mirror's.
QString foreignReason(const QString& name) {
    if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1String(".tmp")) ||
        name.endsWith(QLatin1Char('~')) || name.contains(QLatin1String(".ics.")))
        return QStringLiteral("plik tymczasowy lub ukryty");
    return name.endsWith(QLatin1String(".ics"))
               ? QStringLiteral("nie jest sprawdzianem ani kartkówką z dziennika")
               : QStringLiteral("nie jest plikiem .ics");
}

// The text without its DTSTAMP lines: an event compared with the file on disk apart from the moment
// it was written.
QByteArray withoutStamp(const QByteArray& text) {
    QByteArray rest;
    rest.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype lineEnd = text.indexOf('\n', from);
        const qsizetype next = lineEnd < 0 ? text.size() : lineEnd + 1;
        const QByteArrayView line(text.constData() + from, next - from);
        if (!line.startsWith("DTSTAMP:") && !line.startsWith("DTSTAMP;"))
            rest += line;
        from = next;
    }
    return rest;
}

} // namespace

TestsMirror::TestsMirror(QString folder, int alarmHour, Clock clock)
    : m_folder(std::move(folder)), m_alarmHour(alarmHour), m_clock(std::move(clock)) {
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTimeUtc(); };
}

QDateTime TestsMirror::now() const {
    // DTSTAMP keeps whole seconds.
    const QDateTime moment = m_clock().toUTC();
    return moment.addMSecs(-moment.time().msec());
}

[[noreturn]] void TestsMirror::folderFailed(int errorNumber) const {
    throw FileError(QFileInfo(m_folder).fileName(), systemErrorText(errorNumber));
}

void TestsMirror::beginSync() {
    m_stamp = now();
    // The folder followed when it is a link: a sync tool's folder may be elsewhere.
    struct stat info {};
    if (::stat(QFile::encodeName(m_folder).constData(), &info) != 0) {
        if (errno != ENOENT)
            folderFailed(errno);
        m_folderMade = false;
        return;
    }
    if (!S_ISDIR(info.st_mode))
        folderFailed(ENOTDIR);
    m_folderMade = true;
}

void TestsMirror::makeFolder() {
    if (m_folderMade)
        return;
    if (::mkdir(QFile::encodeName(m_folder).constData(), 0777) != 0 && errno != EEXIST)
        folderFailed(errno);
    m_folderMade = true;
}

TestsMirror::Report TestsMirror::syncAll(const std::vector<DiaryStats::DiaryDay>& days) {
    beginSync();
    Report report;

    // Each event is made only when its file is compared, one at a time: a whole diary's events at once
    // would take megabytes that the heap keeps after they are freed. The files of the tests that are
    // gone are deleted after, once the names the folder is to hold are known.
    QSet<QString> wanted;
    QSet<QDate> daysSeen;
    for (const DiaryStats::DiaryDay& day : days) {
        if (day.entry == nullptr || !day.date.isValid() || daysSeen.contains(day.date))
            continue;
        daysSeen.insert(day.date);
        for (DiaryField field : TestFields) {
            const QByteArray event =
                testEventCalendar(day.date, field, day.entry->text(field), m_stamp, m_alarmHour);
            if (event.isEmpty())
                continue;
            const QString name = fileNameOf(day.date, field);
            wanted.insert(name);
            syncFile(name, event, report);
        }
    }

    std::filesystem::directory_iterator names;
    if (m_folderMade) {
        std::error_code error;
        names = std::filesystem::directory_iterator(QFile::encodeName(m_folder).toStdString(), error);
        if (error)
            folderFailed(error.value());
    }
    for (const std::filesystem::directory_entry& entry : names) {
        const QByteArray nativeName = QByteArray::fromStdString(entry.path().filename().native());
        const QString name = QFile::decodeName(nativeName);
        if (!isMirrorFileName(name) || QFile::encodeName(name) != nativeName)
            report.leftAlone.push_back(LeftAloneFile{name, foreignReason(name)});
        else if (!wanted.contains(name))
            syncFile(name, QByteArray(), report);
    }

    std::sort(report.leftAlone.begin(), report.leftAlone.end(),
              [](const LeftAloneFile& a, const LeftAloneFile& b) { return a.fileName < b.fileName; });
    return report;
}

TestsMirror::Report TestsMirror::syncDay(QDate date, const TDiaryEntry* entry) {
    beginSync();
    Report report;
    if (!date.isValid())
        return report;
    for (DiaryField field : TestFields) {
        const QByteArray event =
            entry ? testEventCalendar(date, field, entry->text(field), m_stamp, m_alarmHour) : QByteArray();
        syncFile(fileNameOf(date, field), event, report);
    }
    return report;
}

void TestsMirror::syncFile(const QString& fileName, const QByteArray& event, Report& report) {
    const FolderEntry onDisk = FolderEntry::read(m_folder, fileName, MaxFileBytes);
    if (onDisk.kind == FolderEntry::LeftAlone) {
        report.leftAlone.push_back(LeftAloneFile{fileName, onDisk.reason});
        return;
    }
    const QString path = m_folder + QLatin1Char('/') + fileName;
    if (event.isEmpty()) {
        if (onDisk.kind != FolderEntry::Text)
            return;
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            throw FileError(fileName, systemErrorText(errno));
        report.removed << fileName;
        return;
    }
    if (onDisk.kind == FolderEntry::Text && withoutStamp(onDisk.bytes) == withoutStamp(event))
        return;
    makeFolder();
    // The folder is the diary's copy, made again from it at every start: no wait for the disk.
    replaceFileAtomically(
        path, [&event](QIODevice& out) { writeAllBytes(out, event); }, Durability::Copy);
    report.written << fileName;
}
