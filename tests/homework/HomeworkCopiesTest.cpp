/*
 * Checks how two diverged copies of one homework item are merged into a single calendar text. Each
 * test builds its copies as complete iCalendar bytes, passes them to mergeCopies with a fixed
 * present moment, and reads the result back into an item to compare fields. Inputs that cannot be
 * merged must give a problem and no text.
 */
#include <gtest/gtest.h>

#include "HomeworkTestSupport.h"
#include "homework/HomeworkCalendarText.h"
#include "homework/HomeworkCopies.h"

namespace {

// Later than both copies' own times, so a merged item stamped with it was stamped by the merge and
// not by a copy.
const QDateTime Now = utc("2026-09-15T07:00:00");

// One item as two copies hold it after a sync tool's conflict: Vardel's and the phone's.
QByteArray copy(const QString& text, const QDateTime& modified, bool done = false, int sequence = 1,
                const QByteArray& extra = {}) {
    // The subject, days and UID are the same in each copy, so two copies differ only in what the
    // caller passes.
    HomeworkItem item = homework(QStringLiteral("Matematyka"), text, day("2026-09-14"), day("2026-09-16"));
    item.uid = QStringLiteral("vardel-0123456789abcdef0123456789abcdef");
    item.done = done;
    item.completed = done ? modified : QDateTime();
    item.sequence = sequence;
    item.lastModified = modified;
    QByteArray written = HomeworkCalendarText::write(item, {}, modified);
    // Puts the extra property just before the end of the VTODO, with the CRLF line ending that
    // iCalendar uses.
    if (!extra.isEmpty())
        written.replace("END:VTODO", QByteArray(extra + "\r\nEND:VTODO"));
    return written;
}

// Text that is not an item fails the test here without ending it.
HomeworkItem itemOf(const QByteArray& text) {
    const HomeworkCalendarText::Reading reading = HomeworkCalendarText::read(text);
    EXPECT_TRUE(reading.isItem) << reading.reason.toStdString();
    return reading.item;
}

} // namespace

// Either order of the two copies gives the same item: the later text stays, the earlier one is kept in
// the description, done from either copy stays done, the sequence goes above both.
TEST(HomeworkCopies, TheLaterCopyWinsAndTheOtherTextIsKept) {
    // The earlier copy is the done one, so the tick must survive although this copy's text loses.
    // The sequences 2 and 3 give 4, one above the higher.
    const QByteArray vardel = copy(QStringLiteral("zadania 1-5"), utc("2026-09-14T18:00:00"), true, 2);
    const QByteArray phone =
        copy(QStringLiteral("zadania 1-10"), utc("2026-09-14T19:00:00"), false, 3, "X-PHONE-COLOR:red");
    for (const auto& [first, second] : {std::pair{vardel, phone}, std::pair{phone, vardel}}) {
        const MergedCopies merged = mergeCopies(first, second, Now);
        ASSERT_TRUE(merged.merged) << merged.problem.toStdString();
        const HomeworkItem item = itemOf(merged.text);
        EXPECT_EQ(item.text, QStringLiteral("zadania 1-10"));
        EXPECT_EQ(item.description, QStringLiteral("Tekst z drugiej kopii: zadania 1-5"));
        EXPECT_TRUE(item.done);
        EXPECT_EQ(item.subject, QStringLiteral("Matematyka"));
        EXPECT_EQ(item.due, day("2026-09-16"));
        EXPECT_EQ(item.sequence, 4);
        EXPECT_EQ(item.lastModified, Now);
        EXPECT_TRUE(merged.text.contains("X-PHONE-COLOR:red")) << "the later copy's own parts stay";
    }
}

// The same bytes on both sides: no text has lost, so no note about another copy may appear in the
// description.
TEST(HomeworkCopies, AlikeCopiesStayAsTheyAre) {
    const QByteArray one = copy(QStringLiteral("zadania 1-5"), utc("2026-09-14T18:00:00"));
    const MergedCopies merged = mergeCopies(one, one, Now);
    ASSERT_TRUE(merged.merged);
    const HomeworkItem item = itemOf(merged.text);
    EXPECT_EQ(item.text, QStringLiteral("zadania 1-5"));
    EXPECT_EQ(item.description, QString());
    EXPECT_FALSE(item.done);
}

TEST(HomeworkCopies, WhatIsNoItemOrAnotherItemIsNotMerged) {
    const QByteArray item = copy(QStringLiteral("zadania 1-5"), utc("2026-09-14T18:00:00"));
    QByteArray other = item;
    // Changes only the UID, so this pair is refused for being two different items and not for its
    // contents.
    other.replace("vardel-0123456789abcdef0123456789abcdef", "vardel-ffffffffffffffffffffffffffffffff");
    const QByteArray event = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x\r\n"
                             "DTSTART;VALUE=DATE:20260916\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // A calendar event, bytes that are not iCalendar, and an item with another UID; the unusable
    // copy comes first in one pair and second in the others.
    for (const auto& [first, second] :
         {std::pair{item, event}, std::pair{QByteArray("garbage"), item}, std::pair{item, other}}) {
        const MergedCopies merged = mergeCopies(first, second, Now);
        EXPECT_FALSE(merged.merged);
        EXPECT_FALSE(merged.problem.isEmpty());
        EXPECT_TRUE(merged.text.isEmpty());
    }
}
