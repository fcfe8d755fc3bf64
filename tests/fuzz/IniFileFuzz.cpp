// The settings reader and writer on any file: the input is "section NUL key NUL value NUL file".
// Reading never fails; after a write of a plain value, reading it gives it back, and a second
// write of the same value changes nothing.
#include <cstdint>

#include <QList>

#include "platform/PlikiINI.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// A name or value as the program writes them: printable, no brackets, no '=', no blank at an end, not
// wrapped in a pair of quotes (which reading takes off, as private-profile reading does).
bool plain(const QByteArray& text, bool emptyAllowed) {
    if (text.isEmpty())
        return emptyAllowed;
    if (text.front() == ' ' || text.back() == ' ')
        return false;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return false;
    for (char c : text)
        if (c < 0x21 && c != ' ')
            return false;
        else if (c > 0x7e || c == '[' || c == ']' || c == '=' || c == ';')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    if (parts.size() < 4)
        return 0;
    const QByteArray file = input.mid(parts[0].size() + parts[1].size() + parts[2].size() + 3);
    const QString section = QString::fromLatin1(parts[0]);
    const QString key = QString::fromLatin1(parts[1]);
    const QString value = QString::fromLatin1(parts[2]);

    (void)IniText::value(file, section, key);
    const QByteArray changed = IniText::withValue(file, section, key, value);
    if (plain(parts[0], false) && plain(parts[1], false) && plain(parts[2], true)) {
        FUZZ_CHECK(IniText::value(changed, section, key) == value);
        FUZZ_CHECK(IniText::withValue(changed, section, key, value) == changed);
    }
    return 0;
}
