#include "diary/DiaryEntry.h"

#include "platform/ShortString.h"
#include "platform/Windows1250.h"

QByteArrayView TDiaryEntry::storedBytes(DiaryField field) const {
    const FieldSpan span = fieldSpan(field);
    return ShortString::read(bytes.data() + span.offset, span.capacity);
}

QString TDiaryEntry::text(DiaryField field) const {
    return Windows1250::decode(storedBytes(field));
}

void TDiaryEntry::setText(DiaryField field, const QString& text) {
    const FieldSpan span = fieldSpan(field);
    ShortString::write(bytes.data() + span.offset, span.capacity, Windows1250::encode(text));
}

bool TDiaryEntry::holdsOnlyDate() const {
    for (int field = int(DiaryField::TestSubject); field <= int(DiaryField::OtherNote); ++field)
        if (bytes[static_cast<size_t>(fieldSpan(DiaryField(field)).offset)] != 0)
            return false;
    return true;
}
