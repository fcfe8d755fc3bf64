#include "homework/CalendarLibrary.h"

bool loadCalendarLibrary(const char* libraryName, CalendarLibrary& into, QString& problem) {
    static const char* const names[] = {VARDEL_CALENDAR_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_NAME)};
    return loadFunctions(libraryName, names, QStringLiteral("kalendarzy"), into, problem);
}

const CalendarLibrary& calendarLibrary() {
    return functionsLoadedOnce(VARDEL_CALENDAR_LIBRARY, &loadCalendarLibrary);
}
