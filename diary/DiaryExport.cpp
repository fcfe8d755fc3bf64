#include "diary/DiaryExport.h"

#include <QFile>

#include "diary/TestsCalendar.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/ProgramOwnFiles.h"

namespace DiaryExport {

QString defaultFileName(Kind kind) {
    switch (kind) {
    case Kind::TestsCalendar:
        return QStringLiteral("Vardel-sprawdziany.ics");
    case Kind::MarksSheet:
        return QStringLiteral("Vardel-oceny.csv");
    case Kind::MarksWorkbook:
        break;
    }
    return QStringLiteral("Vardel-oceny.xlsx");
}

void write(const QByteArray& nativePath, Kind kind, const std::vector<DiaryStats::DiaryDay>& days,
           const QDateTime& stamp, const QString& programFolder, const MarkCounting& counting,
           const CalendarContents& calendar) {
    const QString fileName = QFile::decodeName(nativePath.mid(nativePath.lastIndexOf('/') + 1));
    const QString ownFile = programFileReplacedBy(programFolder, nativePath);
    if (!ownFile.isEmpty())
        throw FileError(fileName,
                        QStringLiteral("to plik Vardela (%1), eksport nigdy go nie zastępuje").arg(ownFile));
    QByteArray bytes;
    switch (kind) {
    case Kind::TestsCalendar:
        bytes = testsCalendar(days, stamp, calendar.alarmHour, calendar.furtherComponents);
        break;
    case Kind::MarksSheet:
        bytes = marksSheet(days, counting);
        break;
    case Kind::MarksWorkbook:
        try {
            bytes = marksWorkbook(days, counting);
        } catch (const FileError& error) {
            throw FileError(fileName, error.reason());
        }
        break;
    }
    replaceFileAtomically(nativePath, [&bytes](QIODevice& out) { writeAllBytes(out, bytes); });
}

} // namespace DiaryExport
