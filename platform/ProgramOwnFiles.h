#pragma once

#include <QByteArray>
#include <QString>

// The files in the program's folder that only the program itself writes: the diary, the lesson plan,
// the notes pad, the lock, the programs, and everything in the folders of the settings and of the
// backup copies. A file the pupil asks to have written elsewhere (an export) must never be one of
// them, however it is named: a link to one, a hard link, "./dane.ekd" from inside the folder.

// The name, from the program's folder (ending in '/'), of the program's own file that writing
// `nativeTarget` would replace ("dane.ekd", "kopie/2024.ekd"), links followed and files told apart by
// device and inode, never by name; "" when it would replace none of them.
QString programFileReplacedBy(const QString& programFolder, const QByteArray& nativeTarget);
