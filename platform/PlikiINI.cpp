#include "platform/PlikiINI.h"

#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"
#include "platform/Windows1250.h"

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QStringList linesOf(const QByteArray& file) {
    QString text = Windows1250::decode(file);
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.back().isEmpty()) // the file's last line end
        lines.pop_back();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// The name of the section a "[name]" line opens.
std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the line holds the given key: "key=value", blanks around the key ignored.
bool holdsKey(const QString& line, const QString& key) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals >= 0 && sameName(line.left(equals).trimmed(), key.trimmed());
}

// The range of a section's lines after its heading: [first, end). No value: no such section.
std::optional<std::pair<qsizetype, qsizetype>> sectionBody(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, section.trimmed()))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

QString storedValue(const QString& line) {
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    // A value in a pair of quotes reads without them.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

namespace IniText {

QByteArray withValue(const QByteArray& file, const QString& section, const QString& key,
                     const QString& value) {
    QStringList lines = linesOf(file);
    const auto body = sectionBody(lines, section);
    if (!body) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
    } else {
        auto [first, end] = *body;
        qsizetype found = -1;
        for (qsizetype i = first; i < end && found < 0; ++i)
            if (holdsKey(lines[i], key))
                found = i;
        if (found >= 0) {
            // The key keeps its own spelling; only the value changes.
            const QString& line = lines[found];
            lines[found] = line.left(line.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + value;
        } else {
            // A new key goes after the section's last line that is not blank.
            qsizetype at = end;
            while (at > first && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, key + QLatin1Char('=') + value);
        }
    }
    QString text;
    for (const QString& line : lines)
        text += line + LineEnd;
    return Windows1250::encode(text);
}

QString value(const QByteArray& file, const QString& section, const QString& key) {
    const QStringList lines = linesOf(file);
    const auto body = sectionBody(lines, section);
    if (!body)
        return QString();
    for (qsizetype i = body->first; i < body->second; ++i)
        if (holdsKey(lines[i], key))
            return storedValue(lines[i]);
    return QString();
}

} // namespace IniText

namespace {

// A settings file is a few hundred bytes; anything past this is no settings file.
constexpr qint64 LargestFile = 1024 * 1024;

// The file's bytes; `exists` false when it is missing or cannot be read as a settings file (not a
// regular file, unreadable, larger than LargestFile).
QByteArray readWhole(const QString& fileName, bool& exists) {
    QFile file(fileName);
    QByteArray bytes;
    exists = openRegularFile(file, QIODevice::ReadOnly) && readAtMost(file, LargestFile, bytes);
    return bytes;
}

} // namespace

void WriteIniString(const QString& Section, const QString& Key, const QString& Value,
                    const QString& FileName) {
    bool exists = false;
    const QByteArray before = readWhole(FileName, exists);
    try {
        // There, but not to be read: not to be rewritten either.
        if (!exists && (QFileInfo::exists(FileName) || QFileInfo(FileName).isSymLink()))
            throw FileError(QString());
        const QByteArray after = IniText::withValue(before, Section, Key, Value);
        replaceFileAtomically(FileName, [&after](QIODevice& out) { writeAllBytes(out, after); });
    } catch (const FileError&) {
        throw FileError(QStringLiteral("Unable to write to %1").arg(FileName));
    }
}

QString ReadIniString(const QString& Section, const QString& Key, const QString& FileName) {
    return IniText::value(IniText::readFile(FileName), Section, Key);
}

QByteArray IniText::readFile(const QString& fileName) {
    bool exists = false;
    return readWhole(fileName, exists);
}
