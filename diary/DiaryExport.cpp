#include "diary/DiaryExport.h"

#include "diary/MarksSheet.h"
#include "diary/TestsCalendar.h"
#include "platform/AtomicFile.h"

namespace DiaryExport {

QString defaultFileName(Kind kind) {
    return kind == Kind::TestsCalendar ? QStringLiteral("Vardel-sprawdziany.ics")
                                       : QStringLiteral("Vardel-oceny.csv");
}

void write(const QString& path, Kind kind, const std::vector<DiaryStats::DiaryDay>& days,
           const QDateTime& stamp) {
    const QByteArray bytes = kind == Kind::TestsCalendar ? testsCalendar(days, stamp) : marksSheet(days);
    replaceFileAtomically(path, [&bytes](QIODevice& out) { writeAllBytes(out, bytes); });
}

} // namespace DiaryExport
