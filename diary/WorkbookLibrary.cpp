#include "diary/WorkbookLibrary.h"

#include <iterator>

bool loadWorkbookLibrary(const char* libraryName, WorkbookLibrary& into, QString& problem) {
    static const char* const names[] = {VARDEL_WORKBOOK_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_NAME)};
    void* addresses[std::size(names)] = {};
    if (!loadLibraryFunctions(libraryName, names, addresses, std::size(names), QStringLiteral("arkuszy"),
                              problem))
        return false;
    std::size_t next = 0;
    VARDEL_WORKBOOK_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_SET)
    return true;
}

const WorkbookLibrary& workbookLibrary() {
    return functionsLoadedOnce(VARDEL_WORKBOOK_LIBRARY, &loadWorkbookLibrary);
}
