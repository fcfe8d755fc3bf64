#include "platform/ShortString.h"

#include <algorithm>
#include <cstring>

namespace ShortString {

QByteArrayView read(const char* field, int capacity) {
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    return QByteArrayView(field + 1, length);
}

void write(char* field, int capacity, QByteArrayView bytes) {
    const int length = static_cast<int>(std::min<qsizetype>(bytes.size(), capacity));
    field[0] = static_cast<char>(length);
    if (length > 0)
        std::memcpy(field + 1, bytes.data(), static_cast<size_t>(length));
}

} // namespace ShortString
