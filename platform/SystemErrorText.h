#pragma once

#include <QString>

// The pupil's words for what the system says went wrong with a file: one Polish text per error
// number, the same in the windows and on the terminal. Numbers a pupil cannot meet with a file keep
// the system's own text.
QString systemErrorText(int errorNumber);
