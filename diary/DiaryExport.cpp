#include "diary/DiaryExport.h"

#include <QFile>

#include "diary/MarksSheet.h"
#include "diary/TestsCalendar.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/ProgramOwnFiles.h"

namespace DiaryExport {

QString defaultFileName(Kind kind) {
    return kind == Kind::TestsCalendar ? QStringLiteral("Vardel-sprawdziany.ics")
                                       : QStringLiteral("Vardel-oceny.csv");
}

void write(const QByteArray& nativePath, Kind kind, const std::vector<DiaryStats::DiaryDay>& days,
           const QDateTime& stamp, const QString& programFolder) {
    const QString ownFile = programFileReplacedBy(programFolder, nativePath);
    if (!ownFile.isEmpty())
        throw FileError(QFile::decodeName(nativePath.mid(nativePath.lastIndexOf('/') + 1)),
                        QStringLiteral("to plik Vardela (%1), eksport nigdy go nie zastępuje").arg(ownFile));
    const QByteArray bytes = kind == Kind::TestsCalendar ? testsCalendar(days, stamp) : marksSheet(days);
    replaceFileAtomically(nativePath, [&bytes](QIODevice& out) { writeAllBytes(out, bytes); });
}

} // namespace DiaryExport
