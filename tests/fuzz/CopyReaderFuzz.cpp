// The restore program's reading of a copy on any bytes: damaged exactly when the size is no whole
// number of records, no more entries than whole records, a date range only from entries.
#include <cstdint>

#include "diary/BackupCopy.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Backup::DiarySummary summary;
    Backup::summarizeRecords(bytes, RegionalSettings::polishDefaults(), summary);
    FUZZ_CHECK(summary.size == qint64(size));
    FUZZ_CHECK(summary.damaged == (size % 666 != 0));
    FUZZ_CHECK(summary.entries >= 0 && summary.entries <= qint64(size / 666));
    FUZZ_CHECK(summary.first.isValid() == summary.last.isValid());
    FUZZ_CHECK(!summary.first.isValid() || (summary.entries > 0 && summary.first <= summary.last));
    return 0;
}
