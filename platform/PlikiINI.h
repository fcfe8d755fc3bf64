#pragma once

// The settings file's two routines. The file follows the rules of the Windows private-profile
// files the earlier program kept: "[Section]" lines open sections, "key=value" lines hold values,
// names match without regard to letter case, text is Windows-1250 with CR LF line ends. A write
// changes only the line of its key (or adds the key, the section or the file); every other line,
// comments and unknown sections included, stays as it was.

#include <QByteArray>
#include <QString>

// Writes Value as the string of Key in Section. Throws FileError("Unable to write to <file>") when the
// file cannot be written; the old file then stays whole.
void WriteIniString(const QString& Section, const QString& Key, const QString& Value,
                    const QString& FileName);
// The string of Key in Section; "" when the file, the section or the key is missing.
QString ReadIniString(const QString& Section, const QString& Key, const QString& FileName);

namespace IniText {
// The file's bytes after the write of one value.
QByteArray withValue(const QByteArray& file, const QString& section, const QString& key,
                     const QString& value);
// The value of a key in the file's bytes, "" when it is missing.
QString value(const QByteArray& file, const QString& section, const QString& key);
// The bytes of the settings file as ReadIniString reads them: none when it is missing, not a regular
// file, unreadable or larger than any settings file; for reading several values from one read.
QByteArray readFile(const QString& fileName);
} // namespace IniText
