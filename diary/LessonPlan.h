#pragma once

#include <array>

#include <QIODevice>
#include <QString>

// The weekly lesson plan, 840 bytes, byte for byte as plan.ekd holds it: 40 slots of 21 bytes, day
// by day from Monday to Friday and lessons 1 to 8 within a day. A slot is a short string of up to 20
// Windows-1250 characters.
struct TLessonPlan {
    static constexpr int Size = 840;
    static constexpr int SlotCount = 40;
    static constexpr int SlotWidth = 20; // characters; a slot occupies SlotWidth + 1 bytes
    static constexpr int LessonsPerDay = 8;

    std::array<char, Size> bytes{};

    static constexpr int slotOffset(int slot) { return (SlotWidth + 1) * slot; }
    // Day 0 is Monday, lessons count from 1.
    static constexpr int slotOf(int day, int lesson) { return LessonsPerDay * day + lesson - 1; }

    QString text(int slot) const;
    // Stores the text cut to 20 stored characters; the bytes behind it stay as they were.
    void setText(int slot, const QString& text);
};

static_assert(sizeof(TLessonPlan) == TLessonPlan::Size);
static_assert(TLessonPlan::slotOffset(TLessonPlan::SlotCount) == TLessonPlan::Size);

// Reads the first 840 bytes into the plan. A shorter or unreadable input leaves the plan as it was
// and returns false.
bool readLessonPlan(QIODevice& in, TLessonPlan& plan);
// Writes the 840 bytes. Throws FileError.
void writeLessonPlan(QIODevice& out, const TLessonPlan& plan);

// Reads plan.ekd. Returns false when the file is missing, too short, unreadable, or cannot be
// written later (write-protected): the program then tells the user. A write-protected file is still
// read, so its plan fills new days.
bool readPlanFile(const QString& path, TLessonPlan& plan);
// Replaces the file with the plan in one step: the old file stays whole when anything fails. A
// write-protected file is not replaced. Throws FileError.
void writePlanFile(const QString& path, const TLessonPlan& plan);
