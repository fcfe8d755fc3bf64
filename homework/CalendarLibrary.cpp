#include "homework/CalendarLibrary.h"

#include <iterator>

bool loadCalendarLibrary(const char* libraryName, CalendarLibrary& into, QString& problem) {
    static const char* const names[] = {VARDEL_CALENDAR_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_NAME)};
    void* addresses[std::size(names)] = {};
    if (!loadLibraryFunctions(libraryName, names, addresses, std::size(names), QStringLiteral("kalendarzy"),
                              problem))
        return false;
    std::size_t next = 0;
    VARDEL_CALENDAR_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_SET)
    return true;
}

const CalendarLibrary& calendarLibrary() {
    return functionsLoadedOnce(VARDEL_CALENDAR_LIBRARY, &loadCalendarLibrary);
}
