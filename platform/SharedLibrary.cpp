#include "platform/SharedLibrary.h"

#include <dlfcn.h>

bool loadLibraryFunctions(const char* libraryName, const char* const* names, void** addresses,
                          std::size_t count, const QString& kind, QString& problem) {
    void* library = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        problem = QStringLiteral("nie można wczytać biblioteki %1 %2: %3")
                      .arg(kind, QString::fromUtf8(libraryName), QString::fromLocal8Bit(::dlerror()));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        addresses[i] = ::dlsym(library, names[i]);
        if (addresses[i] == nullptr) {
            problem = QStringLiteral("w bibliotece %1 %2 nie ma funkcji %3")
                          .arg(kind, QString::fromUtf8(libraryName), QString::fromUtf8(names[i]));
            ::dlclose(library);
            return false;
        }
    }
    return true;
}
