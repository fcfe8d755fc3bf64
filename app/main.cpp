// Vardel: the command line and its modes without a window (QtCore and, for the reminder, D-Bus);
// for the window it gives way to the windowed program beside it (WindowProgramStart.h).

#include "app/CommandLine.h"
#include "app/WindowProgramStart.h"
#include "app/WindowlessModes.h"

int main(int argc, char** argv) {
    const CommandLine command = readCommandLine(commandLineArguments(argc, argv));
    if (command.mode != CommandLine::Window)
        return runWithoutWindow(command, argc, argv);
    return startWindowProgram(argv);
}
