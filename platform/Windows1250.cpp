#include "platform/Windows1250.h"

#include <array>

#include <QHash>
#include <QStringDecoder>

namespace {

// Both directions come from one table of the 256 byte values, built once from Qt's codec, so that
// encoding is a lookup and an unknown character can become '?' instead of the codec's substitute.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    CodePage() {
        QStringDecoder decoder("windows-1250");
        Q_ASSERT(decoder.isValid());
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString s = decoder.decode(QByteArrayView(&c, 1));
            toUnicode[byte] = s.size() == 1 ? s.at(0).unicode() : u'?';
            if (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter)
                fromUnicode.insert(s.at(0).unicode(), c);
        }
    }
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
}

} // namespace

namespace Windows1250 {

QByteArray encode(const QString& text) {
    const CodePage& page = codePage();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the code page, one '?'
        bytes.append(page.fromUnicode.value(ch.unicode(), '?'));
    }
    return bytes;
}

QString decode(QByteArrayView bytes) {
    const CodePage& page = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(page.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

} // namespace Windows1250
