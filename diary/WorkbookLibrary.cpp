#include "diary/WorkbookLibrary.h"

#include <dlfcn.h>

#include "platform/FileError.h"

bool loadWorkbookLibrary(const char* libraryName, WorkbookLibrary& into, QString& problem) {
    void* library = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        problem = QStringLiteral("nie można wczytać biblioteki arkuszy %1: %2")
                      .arg(QString::fromUtf8(libraryName), QString::fromLocal8Bit(::dlerror()));
        return false;
    }
    WorkbookLibrary found;
    bool whole = true;
#define VARDEL_WORKBOOK_FIND(name)                                                                           \
    found.name = reinterpret_cast<decltype(found.name)>(::dlsym(library, #name));                            \
    if (found.name == nullptr && whole) {                                                                    \
        problem = QStringLiteral("w bibliotece arkuszy %1 nie ma funkcji %2")                                \
                      .arg(QString::fromUtf8(libraryName), QStringLiteral(#name));                           \
        whole = false;                                                                                       \
    }
    VARDEL_WORKBOOK_FUNCTIONS(VARDEL_WORKBOOK_FIND)
#undef VARDEL_WORKBOOK_FIND
    if (!whole) {
        ::dlclose(library);
        return false;
    }
    into = found; // the library stays loaded for the program's life
    return true;
}

const WorkbookLibrary& workbookLibrary() {
    static WorkbookLibrary library;
    static QString problem;
    static const bool loaded = loadWorkbookLibrary(VARDEL_WORKBOOK_LIBRARY, library, problem);
    if (!loaded)
        throw FileError(problem);
    return library;
}
