#include "platform/TypedText.h"

namespace TypedText {

Insertion fit(QChar previous, const QString& typed, Windows1250::LineSeparators separators) {
    // Only a character the field may hold can take marks; a line break, a field's start or half of a
    // character cannot.
    const QString before = !previous.isNull() && Windows1250::holds(previous) ? QString(previous) : QString();
    Insertion fitted;
    const QString kept = Windows1250::keepEncodable(before + typed, separators, &fitted.dropped);
    // The character before stays first unless it joined the marks after it into another letter.
    fitted.replacesPrevious = !kept.startsWith(before);
    fitted.text = fitted.replacesPrevious ? kept : kept.mid(before.size());
    return fitted;
}

} // namespace TypedText
