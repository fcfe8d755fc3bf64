#pragma once

#include <QString>

#include <libical/ical.h>

#include "platform/SharedLibrary.h"

// libical, which reads and writes the homework files and the exported homework, loaded by its library
// name the first time a homework file is read or written (platform/SharedLibrary.h): a pupil without
// homework never loads it, and the window is on the screen before it is.

// The library's functions the homework uses.
#define VARDEL_CALENDAR_FUNCTIONS(F)                                                                         \
    F(icalcomponent_add_component)                                                                           \
    F(icalcomponent_add_property)                                                                            \
    F(icalcomponent_as_ical_string_r)                                                                        \
    F(icalcomponent_count_components)                                                                        \
    F(icalcomponent_free)                                                                                    \
    F(icalcomponent_get_first_component)                                                                     \
    F(icalcomponent_get_first_property)                                                                      \
    F(icalcomponent_get_next_component)                                                                      \
    F(icalcomponent_get_next_property)                                                                       \
    F(icalcomponent_isa)                                                                                     \
    F(icalcomponent_kind_to_string)                                                                          \
    F(icalcomponent_new)                                                                                     \
    F(icalcomponent_remove_property)                                                                         \
    F(icalcomponent_strip_errors)                                                                            \
    F(icalparser_parse_string)                                                                               \
    F(icalproperty_free)                                                                                     \
    F(icalproperty_get_categories)                                                                           \
    F(icalproperty_get_sequence)                                                                             \
    F(icalproperty_get_status)                                                                               \
    F(icalproperty_get_tzid)                                                                                 \
    F(icalproperty_get_value)                                                                                \
    F(icalproperty_new)                                                                                      \
    F(icalproperty_new_categories)                                                                           \
    F(icalproperty_new_prodid)                                                                               \
    F(icalproperty_new_version)                                                                              \
    F(icalproperty_remove_parameter_by_kind)                                                                 \
    F(icalproperty_set_value)                                                                                \
    F(icaltime_from_timet_with_zone)                                                                         \
    F(icaltime_is_null_time)                                                                                 \
    F(icaltime_is_utc)                                                                                       \
    F(icaltime_is_valid_time)                                                                                \
    F(icaltime_null_date)                                                                                    \
    F(icaltime_null_time)                                                                                    \
    F(icaltimezone_get_utc_timezone)                                                                         \
    F(icalvalue_get_datetime)                                                                                \
    F(icalvalue_get_text)                                                                                    \
    F(icalvalue_new_date)                                                                                    \
    F(icalvalue_new_datetime)                                                                                \
    F(icalvalue_new_integer)                                                                                 \
    F(icalvalue_new_status)                                                                                  \
    F(icalvalue_new_text)

// libical's functions: loadCalendarLibrary loads a library of the name given (as loadFunctions does,
// platform/SharedLibrary.h), calendarLibrary the build's own, once (functionsLoadedOnce).
struct CalendarLibrary {
    VARDEL_CALENDAR_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_POINTER)
};
bool loadCalendarLibrary(const char* libraryName, CalendarLibrary& into, QString& problem);
const CalendarLibrary& calendarLibrary();

// The same, as the homework's code calls it: ical().icalcomponent_new(...).
inline const CalendarLibrary& ical() {
    return calendarLibrary();
}
