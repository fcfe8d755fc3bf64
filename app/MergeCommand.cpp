#include "app/MergeCommand.h"

#include <cerrno>

#include <QFile>

#include "app/CommandLine.h"
#include "homework/HomeworkCopies.h"
#include "homework/HomeworkFolder.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"
#include "platform/SystemErrorText.h"

namespace {

bool readCopy(const QString& path, QByteArray& text, QString& problem) {
    QFile file(path);
    if (!openRegularFile(file, QIODevice::ReadOnly)) {
        problem = QStringLiteral("%1: %2").arg(path, systemErrorText(errno != 0 ? errno : EINVAL));
        return false;
    }
    if (!readAtMost(file, HomeworkFolder::MaxFileBytes, text)) {
        problem =
            QStringLiteral("%1: plik jest za duży na zadanie domowe albo nie da się go odczytać").arg(path);
        return false;
    }
    return true;
}

CommandResult failed(const QString& message) {
    return {ExitFailed, QStringLiteral("Vardel: nie połączono kopii zadania: ") + message};
}

} // namespace

CommandResult mergeHomeworkFiles(const QString& first, const QString& second, const QDateTime& now) {
    QByteArray texts[2];
    QString problem;
    if (!readCopy(first, texts[0], problem) || !readCopy(second, texts[1], problem))
        return failed(problem);
    const MergedCopies merged = mergeCopies(texts[0], texts[1], now);
    if (!merged.merged)
        return failed(merged.problem);
    try {
        for (const QString& path : {first, second})
            replaceFileAtomically(path, [&](QIODevice& out) { writeAllBytes(out, merged.text); });
    } catch (const FileError& error) {
        return failed(error.systemText());
    }
    return {ExitDone, QString()};
}
