#include "diary/NotesFile.h"

#include <limits>

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "platform/Windows1250.h"

QString withCrLfBreaks(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\r')) {
            result += QLatin1String("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (ch == QLatin1Char('\n')) {
            result += QLatin1String("\r\n");
        } else {
            result += ch;
        }
    }
    return result;
}

bool readNotes(QIODevice& in, QString& text) {
    text.clear();
    QByteArray bytes;
    if (!readAtMost(in, std::numeric_limits<qint64>::max(), bytes))
        return false;
    text = withCrLfBreaks(Windows1250::decode(bytes));
    return true;
}

void writeNotes(QIODevice& out, const QString& text) {
    writeAllBytes(out, Windows1250::encode(withCrLfBreaks(text)));
}

bool readNotesFile(const QString& path, QString& text) {
    text.clear();
    QFile file(path);
    if (!openRegularFile(file, QIODevice::ReadOnly))
        return false;
    return readNotes(file, text);
}

void writeNotesFile(const QString& path, const QString& text) {
    replaceFileAtomically(path, [&](QIODevice& out) { writeNotes(out, text); });
}
