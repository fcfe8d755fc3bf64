// The plan reader on any bytes: 840 bytes or nothing, every slot's text readable, and a text stored
// back never reaches past its slot.
#include <cstdint>

#include <QBuffer>

#include "diary/LessonPlan.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TLessonPlan plan;
    plan.bytes.fill(char(0x5a));
    const bool read = readLessonPlan(in, plan);
    FUZZ_CHECK(read == (size >= size_t(TLessonPlan::Size)));
    for (int slot = 0; slot < TLessonPlan::SlotCount; ++slot) {
        const TLessonPlan before = plan;
        const QString text = plan.text(slot);
        FUZZ_CHECK(text.size() <= TLessonPlan::SlotWidth);
        plan.setText(slot, text + text);
        for (int at = 0; at < TLessonPlan::Size; ++at)
            if (at < TLessonPlan::slotOffset(slot) || at >= TLessonPlan::slotOffset(slot + 1))
                FUZZ_CHECK(plan.bytes[size_t(at)] == before.bytes[size_t(at)]);
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeLessonPlan(out, plan);
    FUZZ_CHECK(out.data().size() == TLessonPlan::Size);
    return 0;
}
