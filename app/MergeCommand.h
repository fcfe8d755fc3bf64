#pragma once

#include <QDateTime>
#include <QString>

#include "app/ProgramPlace.h"

// `Vardel --merge-homework FIRST SECOND`: the command a sync tool runs for an item changed on both
// sides since the last sync (vdirsyncer's conflict_resolution = ["command", ".../Vardel",
// "--merge-homework"]). The two files hold the two copies; both are replaced by the one merged item
// (HomeworkCopies.h), which the sync tool then stores on both sides, so neither side's text is lost.
// Status 1 with a Polish message when a file cannot be read, is no homework item, the two are
// different items, or a file cannot be written; the files then stay as they were and the sync tool
// reports the conflict.
CommandResult mergeHomeworkFiles(const QString& first, const QString& second, const QDateTime& now);
