#include "app/WindowsLibrary.h"

#include <cstdio>
#include <dlfcn.h>

#include <QByteArray>

#include "app/WindowProgram.h"
#include "platform/ProgramFolder.h"

int runWindowProgram(int& argc, char** argv) {
    // Found by the program's own folder, as its data files are, never through the library path.
    const QByteArray path = executableFolder() + "/libvardel-windows.so";
    void* library = ::dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL);
    auto entry = library != nullptr
                     ? reinterpret_cast<WindowProgramEntry>(::dlsym(library, VARDEL_WINDOW_PROGRAM_ENTRY))
                     : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "Vardel: nie można wczytać okien programu z pliku %s: %s\n", path.constData(),
                     ::dlerror());
        return 1;
    }
    // The library stays loaded to the end: the program's objects are destroyed at exit.
    return entry(&argc, argv);
}
