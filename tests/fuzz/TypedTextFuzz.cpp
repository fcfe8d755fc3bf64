// The filter of typed text on any UTF-16 text, lone surrogates and stray marks included: what it
// keeps is stored one byte a character and read back as it was, filtering it again changes nothing,
// and a text it took out nothing from is the same text in its composed form.
#include <cstdint>

#include <QString>

#include "platform/TypedText.h"
#include "platform/Windows1250.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using Windows1250::LineSeparators;

QString withoutSeparators(QString text) {
    return text.remove(QChar::LineSeparator).remove(QChar::ParagraphSeparator);
}

// A text a field may hold: every character in the code page (the kept separators aside), stored
// one byte a character and decoded back unchanged, and left as it is by the filter.
void checkHoldable(const QString& kept, LineSeparators separators) {
    const QString stored = separators == LineSeparators::Keep ? withoutSeparators(kept) : kept;
    for (QChar ch : stored)
        FUZZ_CHECK(Windows1250::holds(ch));
    const QByteArray bytes = Windows1250::encode(stored);
    FUZZ_CHECK(bytes.size() == stored.size());
    FUZZ_CHECK(Windows1250::decode(bytes) == stored);
    bool dropped = true;
    FUZZ_CHECK(Windows1250::keepEncodable(kept, separators, &dropped) == kept);
    FUZZ_CHECK(!dropped);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | data[i + 1] << 8));

    for (const LineSeparators separators : {LineSeparators::Keep, LineSeparators::Drop}) {
        bool dropped = false;
        const QString kept = Windows1250::keepEncodable(text, separators, &dropped);
        checkHoldable(kept, separators);
        if (!dropped)
            FUZZ_CHECK(kept == text.normalized(QString::NormalizationForm_C));

        // The first unit as the character before the caret, the rest as typed after it.
        if (text.isEmpty())
            continue;
        const QChar previous = text.front();
        const TypedText::Insertion fitted = TypedText::fit(previous, text.mid(1), separators);
        FUZZ_CHECK(!fitted.replacesPrevious || Windows1250::holds(previous));
        const QString before =
            Windows1250::holds(previous) && !fitted.replacesPrevious ? QString(previous) : QString();
        checkHoldable(before + fitted.text, separators);
    }
    return 0;
}
