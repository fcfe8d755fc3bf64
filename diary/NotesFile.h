#pragma once

#include <QIODevice>
#include <QString>

// The notes file Notatki.ekd: the notes pad's whole text and nothing else, Windows-1250, lines
// separated by CR LF. An empty pad is a file of 0 bytes.

// Every lone CR, lone LF and CR LF in the text becomes one CR LF.
QString withCrLfBreaks(const QString& text);

// Reads the rest of the device as the pad's text, line breaks made CR LF. False on a read error; the
// text is then empty.
bool readNotes(QIODevice& in, QString& text);

// Writes the text with CR LF line breaks in Windows-1250. Throws FileError.
void writeNotes(QIODevice& out, const QString& text);

// False when the file is missing, is no plain file or cannot be read; the text is then empty.
bool readNotesFile(const QString& path, QString& text);

// Replaces the file with the text in one step: the old file stays whole when anything fails.
// Throws FileError.
void writeNotesFile(const QString& path, const QString& text);
