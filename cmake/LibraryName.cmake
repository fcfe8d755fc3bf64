# vardel_library_name(<variable> <library> <folders>): the file name the system's loader knows the
# library <library> by ("libical.so.3"), read from its development link in <folders> or the system's
# own: the name a program that loads it when needed (platform/SharedLibrary.h) gives to dlopen.
function(vardel_library_name variable library folders)
    find_library(found NAMES ${library} HINTS ${folders} REQUIRED NO_CACHE)
    get_filename_component(name "${found}" NAME)
    if(IS_SYMLINK "${found}")
        file(READ_SYMLINK "${found}" name)
        get_filename_component(name "${name}" NAME)
    endif()
    set(${variable} "${name}" PARENT_SCOPE)
endfunction()
