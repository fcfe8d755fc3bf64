#pragma once

#include "app/CommandLine.h"

// Runs a mode of the command line that shows no window (every mode but CommandLine::Window) on a
// QCoreApplication, so that no display is needed, and returns the program's exit status. Messages go
// to standard error, the help to standard output.
int runWithoutWindow(const CommandLine& command, int& argc, char** argv);

// The arguments as main() gets them, as texts.
QStringList commandLineArguments(int argc, char** argv);
