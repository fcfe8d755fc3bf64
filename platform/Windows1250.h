#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Every text in the program's data files is Windows-1250, one byte a character.
namespace Windows1250 {

// A character the code page cannot hold is stored as '?'.
QByteArray encode(const QString& text);
QString decode(QByteArrayView bytes);

} // namespace Windows1250
