// The notes reader on any bytes: what it reads is written with CR LF breaks only, and reading and
// writing that again changes nothing.
#include <cstdint>

#include <QBuffer>

#include "diary/NotesFile.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

QByteArray written(const QString& text) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeNotes(out, text);
    return out.data();
}

QString read(QByteArray bytes) {
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QString text;
    FUZZ_CHECK(readNotes(in, text));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray once = written(text);
    for (qsizetype at = 0; at < once.size(); ++at) {
        if (once[at] == '\r')
            FUZZ_CHECK(at + 1 < once.size() && once[at + 1] == '\n');
        if (once[at] == '\n')
            FUZZ_CHECK(at > 0 && once[at - 1] == '\r');
    }
    FUZZ_CHECK(written(read(once)) == once);
    return 0;
}
