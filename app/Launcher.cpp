// Vardel, the command a pupil starts: it only chooses the program of its folder that does the work and
// gives it its process. Without arguments, the start of every day, that is the windowed program,
// straight away; with any argument, the command-line program, which reads them. This program links
// neither Qt nor the C++ library: everything the window or a command loads is loaded once, by the
// program that needs it.

#include "platform/ProgramStart.h"

int main(int argc, char** argv) {
    if (argc <= 1)
        return startProgramBeside(VARDEL_WINDOW_PROGRAM, argv, "nie można uruchomić okna programu");
    return startProgramBeside(VARDEL_COMMAND_PROGRAM, argv, "nie można uruchomić programu");
}
