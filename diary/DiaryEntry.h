#pragma once

#include <array>

#include <QByteArrayView>
#include <QString>

// The fields of one day's record, in record order.
enum class DiaryField {
    EntryDate,
    TestSubject,
    QuizSubject1,
    QuizSubject2,
    Subject1,
    Subject2,
    Subject3,
    Subject4,
    Subject5,
    Subject6,
    Subject7,
    Subject8,
    Mark1,
    Mark2,
    Mark3,
    Mark4,
    Mark5,
    Mark6,
    Mark7,
    Mark8,
    OtherNote,
};

constexpr DiaryField subjectField(int row) { // row 1..8
    return static_cast<DiaryField>(static_cast<int>(DiaryField::Subject1) + row - 1);
}
constexpr DiaryField markField(int row) { // row 1..8
    return static_cast<DiaryField>(static_cast<int>(DiaryField::Mark1) + row - 1);
}

struct FieldSpan {
    int offset;   // of the length byte
    int capacity; // characters; the field occupies capacity + 1 bytes
};

// The record layout: short strings one after another, without gaps.
constexpr FieldSpan fieldSpan(DiaryField field) {
    const int index = static_cast<int>(field);
    if (field == DiaryField::EntryDate)
        return {0, 10};
    if (field == DiaryField::OtherNote)
        return {410, 255};
    return {11 + 21 * (index - 1), 20};
}

// One day's record of the diary file, 666 bytes, byte for byte as the file holds it. Texts are
// Windows-1250; a note keeps its line breaks as CR LF.
struct TDiaryEntry {
    static constexpr int Size = 666;
    std::array<char, Size> bytes{};

    QByteArrayView storedBytes(DiaryField field) const;
    QString text(DiaryField field) const;
    // Stores the text cut to the field's width in stored bytes; the bytes behind it stay as they were.
    void setText(DiaryField field, const QString& text);

    // A slot holds an entry when its date is not empty.
    bool isPresent() const { return bytes[0] != 0; }
    // Whether the record holds its date and nothing else: every other field's length is zero, so
    // nothing the pupil typed is in it.
    bool holdsOnlyDate() const;
};

static_assert(sizeof(TDiaryEntry) == TDiaryEntry::Size);
static_assert(fieldSpan(DiaryField::OtherNote).offset + fieldSpan(DiaryField::OtherNote).capacity + 1 ==
              TDiaryEntry::Size);
