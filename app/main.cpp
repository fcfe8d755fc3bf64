// vardel-commands: the command line and its modes without a window (QtCore and, for the reminder,
// D-Bus), started by Vardel (app/Launcher.cpp) whenever arguments are given. Arguments that ask for the
// window after all (only Qt's own options, such as -platform) give way to the windowed program beside
// it.

#include "app/CommandLine.h"
#include "app/WindowlessModes.h"
#include "platform/ProgramStart.h"

int main(int argc, char** argv) {
    const CommandLine command = readCommandLine(commandLineArguments(argc, argv));
    if (command.mode != CommandLine::Window)
        return runWithoutWindow(command, argc, argv);
    return startProgramBeside(VARDEL_WINDOW_PROGRAM, argv, "nie można uruchomić okna programu");
}
