// The diary reader on any bytes, with the table already holding nearly 3001 entries so that short
// inputs reach its end: whole records only, nothing outside the table, and a write of what was read
// gives back every whole record.
#include <cstdint>

#include <QBuffer>

#include "diary/DiaryFile.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    DiaryTable table;
    const int filled = data[0] % 2 == 0 ? 0 : DiaryTable::SlotCount - data[0] % 8;
    for (int k = 1; k <= filled; ++k)
        table.edit(k, [](TDiaryEntry& entry) { entry.bytes[0] = 1; });
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    FUZZ_CHECK(readDiaryRecords(in, table));

    const int count = table.CountEntries();
    FUZZ_CHECK(count >= filled && count <= DiaryTable::SlotCount);
    FUZZ_CHECK(table.recordsBeyondTable().size() % TDiaryEntry::Size == 0);
    for (int k = 1; k <= count; ++k)
        for (int field = 0; field <= int(DiaryField::OtherNote); ++field)
            (void)table.slot(k).text(DiaryField(field));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeDiaryRecords(out, table, count);
    FUZZ_CHECK(out.data().size() == qsizetype(count) * TDiaryEntry::Size + table.recordsBeyondTable().size());
    const qsizetype presentRecords = [&] {
        qsizetype n = 0;
        for (qsizetype at = 0; at + TDiaryEntry::Size <= bytes.size(); at += TDiaryEntry::Size)
            n += bytes[at] != 0;
        return n;
    }();
    FUZZ_CHECK(out.data().size() == (filled + presentRecords) * TDiaryEntry::Size);
    return 0;
}
