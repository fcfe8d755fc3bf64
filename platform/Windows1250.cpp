#include "platform/Windows1250.h"

#include <algorithm>

#include <QHash>

namespace {

// The characters of the bytes 0x80 to 0xFF; the bytes below are ASCII. The five bytes the code page
// leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) stand for the control characters of the same number,
// as in the system's converter, so every byte survives decoding and encoding. Built in rather than
// asked of the system's converter, which would load the ICU libraries and their data at start-up.
constexpr char16_t UpperHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Encoding looks a character up in the reverse of the table.
struct CodePage {
    QHash<char16_t, char> fromUnicode;

    CodePage() {
        fromUnicode.reserve(256);
        for (int byte = 0; byte < 256; ++byte)
            fromUnicode.insert(byte < 0x80 ? char16_t(byte) : UpperHalf[byte - 0x80],
                               static_cast<char>(byte));
    }
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
}

// Nothing below U+0300 changes when a text is brought to its composed form: the combining marks start
// there. Encoding, on the way of every day change, looks no further for a text without them.
bool mayChangeWhenComposed(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() >= 0x0300; });
}

QString composed(const QString& text) {
    return mayChangeWhenComposed(text) ? text.normalized(QString::NormalizationForm_C) : text;
}

// The character at `at`: a surrogate pair as one character, a lone surrogate as itself.
char32_t characterAt(const QString& text, qsizetype at, qsizetype* length) {
    const QChar ch = text.at(at);
    if (ch.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(ch, text.at(at + 1));
    }
    *length = 1;
    return ch.unicode();
}

bool isLineSeparator(char32_t character) {
    return character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
}

// What the code page holds of a letter it lacks: the letter with the fewest of its marks left off
// whose composed form the code page has ("e" of "ẽ", "ç" of "ḉ"); empty when not even the base letter.
QString heldPartOf(char32_t character) {
    const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D);
    for (qsizetype length = decomposed.size() - 1; length > 0; --length) {
        const QString part = decomposed.left(length).normalized(QString::NormalizationForm_C);
        if (part.size() == 1 && Windows1250::holds(part.front()))
            return part;
    }
    return QString();
}

} // namespace

namespace Windows1250 {

bool holds(QChar ch) {
    return !ch.isSurrogate() && codePage().fromUnicode.contains(ch.unicode());
}

QByteArray encode(const QString& text) {
    const CodePage& page = codePage();
    const QString letters = composed(text);
    QByteArray bytes;
    bytes.reserve(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar ch = letters.at(i);
        if (ch.isHighSurrogate() && i + 1 < letters.size() && letters.at(i + 1).isLowSurrogate())
            ++i; // one character outside the code page, one '?'
        bytes.append(page.fromUnicode.value(ch.unicode(), '?'));
    }
    return bytes;
}

QString keepEncodable(const QString& text, LineSeparators separators, bool* dropped) {
    const QString letters = composed(text);
    QString kept;
    kept.reserve(letters.size());
    bool anyDropped = false;
    for (qsizetype at = 0, length = 0; at < letters.size(); at += length) {
        const char32_t character = characterAt(letters, at, &length);
        if (length == 1 && holds(letters.at(at))) {
            kept += letters.at(at);
        } else if (separators == LineSeparators::Keep && isLineSeparator(character)) {
            kept += letters.at(at);
        } else {
            kept += heldPartOf(character);
            anyDropped = true;
        }
    }
    if (dropped)
        *dropped = anyDropped;
    return kept;
}

QString decode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* characters = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        characters[i] = QChar(byte < 0x80 ? char16_t(byte) : UpperHalf[byte - 0x80]);
    }
    return text;
}

} // namespace Windows1250
