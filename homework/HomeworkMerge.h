#pragma once

#include <QDateTime>

#include "homework/HomeworkItem.h"

// Vardel's edit of an item whose file was changed meanwhile by someone else (the phone, through the
// sync tool), merged field by field against the copy Vardel had read:
//
// - a field changed only in the file keeps the file's value; one changed only in Vardel takes
//   Vardel's;
// - a field changed on both sides to different values takes the side changed later (the file's
//   LAST-MODIFIED against the moment of Vardel's edit; Vardel's on a tie), and the other side's value
//   is added to the description ("Tekst z drugiej kopii: ..."), so that no text is lost.
//
// The fields are the subject, the text, the description, the day given, the due day and done (with
// the moment it was ticked). The uid is the read copy's; the sequence and LAST-MODIFIED are the
// caller's to set.
struct HomeworkMerge {
    HomeworkItem item;
    int conflicts = 0; // fields changed on both sides to different values
};

HomeworkMerge mergeHomework(const HomeworkItem& read, const HomeworkItem& file, const HomeworkItem& edited,
                            const QDateTime& editedAt);
