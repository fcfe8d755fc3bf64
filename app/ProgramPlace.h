#pragma once

#include <QString>

#include "platform/RegionalSettings.h"

class DiaryTable;

// Where a mode without a window finds the diary: the program's folder (ending in '/'), why no file
// can be read there ("" when all is well) and the convention of the diary's date keys.
struct ProgramPlace {
    QString folder;
    QString folderProblem;
    RegionalSettings regional;

    // The folder of the running program, as Vardel's window finds it.
    static ProgramPlace ofThisProgram();
};

// What a mode without a window leaves behind for the terminal: its exit status and, on failure, one
// Polish line for standard error.
struct CommandResult {
    int status = 0;
    QString message;
};

// Reads the diary beside the program into `table`, reading only: no lock is taken, nothing is written
// and a running Vardel is not disturbed. False when the folder cannot be used or the diary cannot be
// read; `failure` then holds the terminal's line saying why.
bool readProgramDiary(const ProgramPlace& place, DiaryTable& table, QString& failure);
