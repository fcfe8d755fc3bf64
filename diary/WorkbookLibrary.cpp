/*
 * Binds the workbook library's functions by name; one macro list yields both these names and the
 * struct's pointer fields, so their order agrees.
 */
#include "diary/WorkbookLibrary.h"

bool loadWorkbookLibrary(const char* libraryName, WorkbookLibrary& into, QString& problem) {
    static const char* const names[] = {VARDEL_WORKBOOK_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_NAME)};
    return loadFunctions(libraryName, names, QStringLiteral("arkuszy"), into, problem);
}

const WorkbookLibrary& workbookLibrary() {
    return functionsLoadedOnce(VARDEL_WORKBOOK_LIBRARY, &loadWorkbookLibrary);
}
