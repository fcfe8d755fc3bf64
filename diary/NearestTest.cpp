#include "diary/NearestTest.h"

namespace NearestTest {

Candidate next(Candidate c) {
    if (++c.day == 32) {
        c.day = 1;
        if (++c.month == 13) {
            c.month = 1;
            ++c.year;
        }
    }
    return c;
}

QString candidateKey(Candidate c, const RegionalSettings& regional) {
    const QDate date(c.year, c.month, c.day);
    return date.isValid() ? regional.dateToStr(date) : QString();
}

Result find(const DiaryTable& table, QDate today, const RegionalSettings& regional,
            const std::function<void(int step)>& onStep) {
    Candidate candidate{today.year(), today.month(), today.day()};
    for (int step = 1; step <= StepCount; ++step) {
        if (onStep)
            onStep(step);
        candidate = next(candidate);
        const QString key = candidateKey(candidate, regional);
        if (key.isEmpty())
            continue;
        const int slot = table.FindEntry(key);
        if (slot != 0 && !table.slot(slot).storedBytes(DiaryField::TestSubject).isEmpty())
            return {slot, step};
    }
    return {};
}

QString report(const TDiaryEntry& entry) {
    return QStringLiteral("Najbliższy sprawdzian będzie z: ") + entry.text(DiaryField::TestSubject) +
           QStringLiteral(",") + QStringLiteral("w dniu: ") + entry.text(DiaryField::EntryDate);
}

} // namespace NearestTest
