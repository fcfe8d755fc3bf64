#pragma once

// Loads the library of Vardel's windows from beside the program and runs the program with its windows
// (WindowProgram.h). Returns the program's exit status; when the library cannot be loaded, says why on
// standard error and returns 1.
int runWindowProgram(int& argc, char** argv);
