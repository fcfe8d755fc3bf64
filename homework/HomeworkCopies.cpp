/*
 * Makes one item text out of two copies that share no known earlier state. Both copies are read
 * first, and a copy that is no task or a differing UID ends the merge with a problem text.
 * Otherwise the later copy goes to mergeHomework as the edit and the other as the file, and the
 * result is written into the later copy's text.
 */
#include "homework/HomeworkCopies.h"

#include <algorithm>

#include "homework/HomeworkCalendarText.h"
#include "homework/HomeworkMerge.h"

MergedCopies mergeCopies(const QByteArray& first, const QByteArray& second, const QDateTime& now) {
    const HomeworkCalendarText::Reading a = HomeworkCalendarText::read(first);
    const HomeworkCalendarText::Reading b = HomeworkCalendarText::read(second);
    // When neither copy is a task, the first one is reported.
    if (!a.isItem || !b.isItem) {
        const QString which = !a.isItem ? QStringLiteral("pierwsza") : QStringLiteral("druga");
        return {false,
                {},
                QStringLiteral("%1 kopia nie jest zadaniem: %2").arg(which, !a.isItem ? a.reason : b.reason)};
    }
    if (a.item.uid != b.item.uid)
        return {false,
                {},
                QStringLiteral("kopie są różnymi zadaniami (UID %1 i %2)").arg(a.item.uid, b.item.uid)};

    // The later copy is Vardel's "edit" and the earlier one the "file"; nothing is common to both.
    const bool firstLater = !b.item.lastModified.isValid() ||
                            (a.item.lastModified.isValid() && a.item.lastModified >= b.item.lastModified);
    // A copy with a LAST-MODIFIED beats one without; on a tie, or when neither has one, the first
    // counts as later.
    const HomeworkCalendarText::Reading& later = firstLater ? a : b;
    const HomeworkCalendarText::Reading& earlier = firstLater ? b : a;
    HomeworkItem common;
    common.uid = a.item.uid;
    const QDateTime laterAt = later.item.lastModified.isValid() ? later.item.lastModified : now;
    HomeworkItem merged = mergeHomework(common, earlier.item, later.item, laterAt).item;
    merged.uid = a.item.uid;
    // Copies numbered 3 and 5 give 6.
    merged.sequence = std::max(a.item.sequence, b.item.sequence) + 1;
    merged.lastModified = now;
    return {true, HomeworkCalendarText::write(merged, firstLater ? first : second, now), {}};
}
