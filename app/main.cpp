#include "app/CommandLine.h"
#include "app/WindowlessModes.h"
#include "app/WindowsLibrary.h"

int main(int argc, char** argv) {
    const CommandLine command = readCommandLine(commandLineArguments(argc, argv));
    if (command.mode != CommandLine::Window)
        return runWithoutWindow(command, argc, argv);
    return runWindowProgram(argc, argv);
}
