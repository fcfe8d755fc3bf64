#include "diary/LessonPlan.h"

#include <cstring>

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/ShortString.h"
#include "platform/Windows1250.h"

QString TLessonPlan::text(int slot) const {
    return Windows1250::decode(ShortString::read(bytes.data() + slotOffset(slot), SlotWidth));
}

void TLessonPlan::setText(int slot, const QString& text) {
    ShortString::write(bytes.data() + slotOffset(slot), SlotWidth, Windows1250::encode(text));
}

bool readLessonPlan(QIODevice& in, TLessonPlan& plan) {
    char record[TLessonPlan::Size];
    qint64 got = 0;
    while (got < TLessonPlan::Size) {
        const qint64 part = in.read(record + got, TLessonPlan::Size - got);
        if (part <= 0)
            return false;
        got += part;
    }
    std::memcpy(plan.bytes.data(), record, TLessonPlan::Size);
    return true;
}

void writeLessonPlan(QIODevice& out, const TLessonPlan& plan) {
    writeAllBytes(out, QByteArrayView(plan.bytes.data(), TLessonPlan::Size));
}

bool readPlanFile(const QString& path, TLessonPlan& plan) {
    return readDataFile(path, [&](QIODevice& file) { return readLessonPlan(file, plan); });
}

void writePlanFile(const QString& path, const TLessonPlan& plan) {
    replaceFileAtomically(path, [&](QIODevice& out) { writeLessonPlan(out, plan); });
}
