#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Two copies of one homework item that were both changed since the last sync (a sync tool's conflict:
// the pupil ticked it in Vardel, the phone changed its text). They become one item, field by field as
// Vardel merges an edit with a file changed meanwhile (HomeworkMerge.h), with no common copy to compare
// with: a field the two copies hold alike stays, a field they hold differently takes the copy modified
// later and keeps the other copy's value in the description, so no text is lost.
struct MergedCopies {
    bool merged = false;
    QByteArray text; // the merged item: the later copy's text edited in place, its unknown parts kept
    QString problem; // why there is no merge ("plik A nie jest zadaniem: ..."), Polish
};

// `now` is the merge's moment (DTSTAMP; LAST-MODIFIED when neither copy has one). The merged item's
// SEQUENCE is one above the higher of the two.
MergedCopies mergeCopies(const QByteArray& first, const QByteArray& second, const QDateTime& now);
