#pragma once

#include <cstddef>
#include <cstring>

#include <QString>

#include "platform/FileError.h"

// A library of the system loaded by its library name ("libical.so.3") when a program first needs it,
// instead of being linked: what is linked is loaded and relocated at every start, also by the starts
// that never use it. The system's loader finds it as it finds the libraries a program links.

// Loads the library `libraryName` and finds its functions `names` (`count` of them), their addresses
// written to `addresses`. False when it cannot, with the reason in `problem` (Polish, "biblioteki
// <kind>" naming what the library is for, with the system's words); the library is then not kept. A
// library loaded stays loaded for the program's life.
bool loadLibraryFunctions(const char* libraryName, const char* const* names, void** addresses,
                          std::size_t count, const QString& kind, QString& problem);

// For a struct of function pointers declared from a list `F(name) F(name) ...` of the library's
// functions (each pointer named as its function and typed by its declaration): the names, and the
// pointers.
#define VARDEL_LIBRARY_FUNCTION_NAME(name) #name,
#define VARDEL_LIBRARY_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;

// The same for a struct of function pointers (VARDEL_LIBRARY_FUNCTION_POINTER), one a name of `names`
// and in their order: `into` filled when every function is found.
template <typename Functions, std::size_t Count>
bool loadFunctions(const char* libraryName, const char* const (&names)[Count], const QString& kind,
                   Functions& into, QString& problem) {
    static_assert(sizeof(Functions) == Count * sizeof(void*), "one pointer a function name");
    void* addresses[Count] = {};
    if (!loadLibraryFunctions(libraryName, names, addresses, Count, kind, problem))
        return false;
    std::memcpy(static_cast<void*>(&into), addresses, sizeof into);
    return true;
}

// The functions of `libraryName`, found by `load` the first time they are asked for and kept for the
// program's life. Throws FileError with the reason when they cannot be loaded.
template <typename Functions>
const Functions& functionsLoadedOnce(const char* libraryName,
                                     bool (*load)(const char*, Functions&, QString&)) {
    static Functions functions;
    static QString problem;
    static const bool loaded = load(libraryName, functions, problem);
    if (!loaded)
        throw FileError(problem);
    return functions;
}
