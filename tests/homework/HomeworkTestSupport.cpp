/*
 * Lets the homework tests change an item's file from outside the program and record a file's state
 * to compare before and after.
 */
#include "HomeworkTestSupport.h"

#include <stdexcept>
#include <sys/stat.h>

#include <QFile>

#include "support/TestFiles.h"

namespace {

QByteArray propertyName(const QByteArray& line) {
    qsizetype end = 0;
    while (end < line.size() && line[end] != ':' && line[end] != ';')
        ++end;
    return line.left(end);
}

} // namespace

void editElsewhere(const QString& path, const QByteArrayList& lines) {
    QByteArray text = readFileBytes(path);
    // Folded lines are joined first, so that a property is one element of the list; the lines keep
    // their CR, and nothing is folded again on writing.
    text.replace("\r\n ", "");
    QByteArrayList content = text.split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray name = propertyName(line);
        qsizetype at = -1;
        for (qsizetype i = 0; at < 0 && i < content.size(); ++i)
            if (propertyName(content[i]) == name)
                at = i;
        if (at >= 0 && name == line)
            content.removeAt(at);
        else if (at >= 0)
            content[at] = line + '\r';
        else
            content.insert(content.indexOf("END:VTODO\r"), line + '\r');
    }
    // Written beside the target so that the rename stays within one file system and gives the path
    // a new inode.
    const QString temporary = path + QStringLiteral(".elsewhere");
    writeFileBytes(temporary, content.join('\n'));
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        throw std::runtime_error("cannot rename over " + path.toStdString());
}

Untouched untouched(const QString& path) {
    Untouched state;
    struct stat info {};
    // A path that cannot be examined gives the default state, so two absent files compare equal.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return state;
    state.modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    state.inode = info.st_ino;
    if (S_ISREG(info.st_mode))
        state.bytes = readFileBytes(path);
    return state;
}
