#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A short string of capacity N occupies N + 1 bytes: a length byte, then the characters. The bytes
// after the length carry no meaning, but a writer leaves them as they were.
namespace ShortString {

// The stored characters; a length byte above the capacity is read as the capacity.
QByteArrayView read(const char* field, int capacity);

// Stores the first `capacity` bytes of `bytes`; the bytes behind them are not touched.
void write(char* field, int capacity, QByteArrayView bytes);

} // namespace ShortString
