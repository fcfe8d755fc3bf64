#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Command-line arguments as texts that keep every byte. A file name on Linux is any bytes, not always
// UTF-8; decoded the usual way, a byte that is no UTF-8 would become U+FFFD and a file would be written
// under another name than the one given. Here valid UTF-8 is decoded as usual and any other byte b
// becomes the lone low surrogate U+DC00 + b (which valid UTF-8 never gives), and argumentBytes turns
// it back into b.
QString argumentText(QByteArrayView bytes);
QByteArray argumentBytes(const QString& text);
