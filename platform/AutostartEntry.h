#pragma once

#include <QByteArray>
#include <QString>

// The desktop entry that makes the session run `Vardel --remind` at login, in the user's autostart
// folder (${XDG_CONFIG_HOME:-~/.config}/autostart/vardel-przypomnienie.desktop).
class AutostartEntry {
public:
    // `file`: the entry's path; `program`: the absolute path of the Vardel it starts.
    AutostartEntry(const QString& file, const QString& program);
    // The entry that starts `program`, in the autostart folder the session reads now.
    static AutostartEntry ofProgram(const QString& program);

    const QString& file() const { return m_file; }
    // The entry's whole text, UTF-8.
    QByteArray text() const;
    // Whether the entry is there and starts this program's reminder.
    bool pointsHere() const;
    // Writes the entry in one step, making the autostart folder when missing. Throws FileError; a
    // program whose path holds a control character (a line break, a tab, ...), which no desktop entry
    // can hold, is refused with the reason for the pupil before anything is written.
    void write() const;
    // Throws FileError with the reason for the pupil when this file cannot start its program.
    void refuseUnusableProgram() const;
    // Removes the entry; nothing happens when it is not there. Throws FileError.
    void remove() const;

private:
    QString m_file;
    QString m_program;
};

// A program's path as one argument of an Exec key: quoted, with '"', '`', '$' and '\' escaped inside
// the quotes, then every '\' doubled for the key's string type and every '%' doubled.
QString desktopExecArgument(const QString& program);
