#include "platform/ProgramOwnFiles.h"

#include <sys/stat.h>

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/DataFiles.h"

namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

bool identify(const QByteArray& nativePath, FileIdentity& identity) {
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0)
        return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

bool sameFile(const QString& path, const FileIdentity& identity) {
    FileIdentity own;
    return identify(QFile::encodeName(path), own) && own == identity;
}

} // namespace

QString programFileReplacedBy(const QString& programFolder, const QByteArray& nativeTarget) {
    const QByteArray target = finalLinkTarget(nativeTarget);
    FileIdentity identity;
    if (identify(target, identity)) {
        const QString ownFiles[] = {
            DataFiles::diaryPath(programFolder),          DataFiles::planPath(programFolder),
            DataFiles::notesPath(programFolder),          DataFiles::settingsPath(programFolder),
            DataFiles::lockPath(programFolder),           DataFiles::vardelPath(programFolder),
            DataFiles::restoreProgramPath(programFolder), DataFiles::windowProgramPath(programFolder),
            DataFiles::commandProgramPath(programFolder)};
        for (const QString& own : ownFiles)
            if (sameFile(own, identity))
                return own.mid(programFolder.size());
    }
    FileIdentity folder;
    if (!identify(nativeFolderOf(target), folder))
        return QString();
    const QString ownFolders[] = {DataFiles::copiesFolder(programFolder),
                                  programFolder + QStringLiteral("Ustawienia")};
    for (const QString& own : ownFolders)
        if (sameFile(own, folder))
            return own.mid(programFolder.size()) + QLatin1Char('/') +
                   QFile::decodeName(target.mid(target.lastIndexOf('/') + 1));
    return QString();
}
