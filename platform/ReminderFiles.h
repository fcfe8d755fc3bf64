#pragma once

#include <QByteArray>
#include <QString>

// What the reminder's files in the user's configuration folder share: the folder itself, making the
// folders a file goes in, removing a file that may be missing, and the check of the program's path
// that such a file has to hold.
namespace ReminderFiles {

// ${XDG_CONFIG_HOME:-~/.config} by the XDG base directory rule: an unset, empty or relative
// XDG_CONFIG_HOME means ~/.config.
QString configHome();

// Makes the folder and the folders above it that are missing. Throws FileError("folder: reason").
void makeFolders(const QString& folder);

// Removes the file or link; nothing happens when it is not there. Throws FileError("name: reason").
void removeFile(const QString& path);

// Whether `file` is a regular file whose first line that begins with `key` ("Exec=") is `line`, blanks
// around it aside.
bool firstLineIs(const QString& file, const QByteArray& key, const QByteArray& line);

// Who is to run the program's path: the two kinds of file that start the reminder hold different
// characters.
enum class Starter { DesktopEntry, SystemdUnit };

// Why `starter` cannot start `program`, as a message for the pupil; "" when it can. A desktop entry's
// value holds no control character; a systemd unit's command holds none either, nor a quotation mark,
// an apostrophe or a backslash.
QString programPathProblem(const QString& program, Starter starter);
// Throws FileError with that message when there is one.
void refuseProgramPath(const QString& program, Starter starter);

} // namespace ReminderFiles
