/*
 * Runs mergeHomework over a table of edits in which both sides started from the same homework item
 * and changed it apart. Each case edits one copy as the file and another as Vardel, merges the two
 * against the common item, and compares the conflict count and the whole result with the item
 * expected. Which side wins a conflict turns on the file's last modification set against the fixed
 * moment of Vardel's edit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HomeworkTestSupport.h"
#include "homework/HomeworkMerge.h"

// Every field merged on its own; a field changed on both sides keeps the later side's value and the
// other's in a note of the description, each note on a line of its own after the description.
TEST(HomeworkMerge, FieldsChangedOnBothSidesKeepTheLosersValueInTheDescription) {
    HomeworkItem read = homework(QStringLiteral("Matematyka"), QStringLiteral("zadania 1-5"),
                                 day("2026-09-14"), day("2026-09-16"));
    read.description = QStringLiteral("notatka");
    read.lastModified = utc("2026-09-14T16:00:00");
    // The moment of Vardel's edit, the same in each case; the file's change is placed an hour
    // after it, an hour before it or exactly on it.
    const QDateTime editedAt = utc("2026-09-14T18:00:00");
    const QDateTime later = utc("2026-09-14T19:00:00");
    const QDateTime earlier = utc("2026-09-14T17:00:00");
    using Edit = std::function<void(HomeworkItem&)>;
    const struct {
        const char* what;
        Edit inFile;
        Edit inVardel;
        QDateTime fileChangedAt;
        Edit expected;
        int conflicts;
    } cases[] = {
        {"the same new text on both sides", [](HomeworkItem& i) { i.text = QStringLiteral("1-6"); },
         [](HomeworkItem& i) { i.text = QStringLiteral("1-6"); }, later,
         [](HomeworkItem& i) { i.text = QStringLiteral("1-6"); }, 0},
        {"both ticked it: the file's moment",
         [](HomeworkItem& i) {
             i.done = true;
             i.completed = utc("2026-09-14T16:30:00");
         },
         [](HomeworkItem& i) {
             i.done = true;
             i.completed = utc("2026-09-14T17:59:00");
         },
         earlier,
         [](HomeworkItem& i) {
             // No conflict is counted and 16:30 is kept although the file is the earlier side
             // here, 17:00 against 18:00, so the completion moment does not follow the later side.
             i.done = true;
             i.completed = utc("2026-09-14T16:30:00");
         },
         0},
        {"both changed the subject and the description, Vardel later",
         [](HomeworkItem& i) {
             i.subject = QStringLiteral("Fizyka");
             i.description = QStringLiteral("z telefonu");
         },
         [](HomeworkItem& i) {
             i.subject = QStringLiteral("Chemia");
             i.description = QStringLiteral("z Vardela");
         },
         earlier,
         [](HomeworkItem& i) {
             i.subject = QStringLiteral("Chemia");
             i.description = QStringLiteral("z Vardela\n\nPrzedmiot z drugiej kopii: Fizyka\n"
                                            "Opis z drugiej kopii: z telefonu");
         },
         2},
        {"both changed the day given, the file later; Vardel emptied the description",
         [](HomeworkItem& i) { i.given = day("2026-09-13"); },
         [](HomeworkItem& i) {
             i.given = day("2026-09-12");
             i.description.clear();
         },
         later,
         [](HomeworkItem& i) {
             // Only Vardel touched the description, so its emptying stands without a conflict, and
             // the note then opens the text with no blank line before it.
             i.given = day("2026-09-13");
             i.description = QStringLiteral("Dzień zadania z drugiej kopii: 2026-09-12");
         },
         1},
        {"both changed the due day, one to none, at the same moment: Vardel's",
         [](HomeworkItem& i) { i.due = QDate(); }, [](HomeworkItem& i) { i.due = day("2026-09-18"); },
         editedAt,
         [](HomeworkItem& i) {
             // At 18:00 against 18:00 neither side is later and Vardel's day is kept; the file's
             // missing day still gets a note.
             i.due = day("2026-09-18");
             i.description = QStringLiteral("notatka\n\nTermin z drugiej kopii: brak");
         },
         1},
        {"both emptied the text differently: no empty note",
         [](HomeworkItem& i) { i.text = QStringLiteral("nowy"); }, [](HomeworkItem& i) { i.text.clear(); },
         later, [](HomeworkItem& i) { i.text = QStringLiteral("nowy"); }, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        HomeworkItem file = read;
        test.inFile(file);
        file.lastModified = test.fileChangedAt;
        HomeworkItem edited = read;
        test.inVardel(edited);
        // Built from the common item, so the merged item must keep that item's lastModified of
        // 16:00, not the file's.
        HomeworkItem expected = read;
        test.expected(expected);

        const HomeworkMerge merge = mergeHomework(read, file, edited, editedAt);
        EXPECT_EQ(merge.conflicts, test.conflicts);
        expectSameItem(merge.item, expected);
    }
}
