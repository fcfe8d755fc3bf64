# Run by `cmake --install` after the programs and icons are in place (install(CODE) in CMakeLists.txt
# sets VARDEL_SOURCE_DIR, VARDEL_DATADIR and VARDEL_BINDIR). Lays what a first start needs beside the
# programs, each only where nothing of that name is (a link included), so that installing again never
# touches a pupil's diary, notes, plan, copies or settings; then the launchers and the command, which
# name the program folder by its real path, as the program itself finds its folder.

set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(folder "${installed}/${VARDEL_DATADIR}/vardel")

# Lays `name` in the program folder unless something of that name is there (a link included): a copy of
# the file ARGV1, or with ZEROS <n> that many zero bytes, or else an empty file. It is written beside
# its place and moved in without replacing, so a half-written file never has the name.
function(lay_if_missing name)
    set(target "${folder}/${name}")
    if(EXISTS "${target}" OR IS_SYMLINK "${target}")
        return()
    endif()
    get_filename_component(base "${target}" NAME)
    get_filename_component(partial "${target}" DIRECTORY)
    set(partial "${partial}/.${base}.new")
    if(ARGC EQUAL 1)
        file(WRITE "${partial}" "")
    elseif(ARGV1 STREQUAL "ZEROS")
        execute_process(COMMAND head -c ${ARGV2} /dev/zero OUTPUT_FILE "${partial}" COMMAND_ERROR_IS_FATAL ANY)
    else()
        file(COPY_FILE "${ARGV1}" "${partial}")
    endif()
    file(RENAME "${partial}" "${target}" NO_REPLACE RESULT renamed)
    file(REMOVE "${partial}")
    message(STATUS "Laid: ${target}")
endfunction()

file(MAKE_DIRECTORY "${folder}/kopie" "${folder}/Ustawienia")
lay_if_missing(Ustawienia/Ustawienia.ini "${VARDEL_SOURCE_DIR}/resources/Ustawienia.ini")
lay_if_missing(dane.ekd)
lay_if_missing(Notatki.ekd)
lay_if_missing(plan.ekd ZEROS 840) # the lesson plan's 40 lessons, all empty

# The folder as the launchers name it: its real path, unless the files are staged under DESTDIR for
# another place.
if("$ENV{DESTDIR}" STREQUAL "")
    file(REAL_PATH "${folder}" final_folder)
else()
    set(final_folder "${CMAKE_INSTALL_PREFIX}/${VARDEL_DATADIR}/vardel")
endif()

# A desktop entry's Exec value for a program path: in double quotes with ", `, $ and \ escaped, then
# \ escaped once more for the entry's string type, and % doubled (as the "Sprawdziany" window quotes
# the reminder's entry).
function(exec_value path out)
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${path}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

set(applications "${installed}/${VARDEL_DATADIR}/applications")
foreach(entry vardel:Vardel vardel-kopia:Kopia.exe)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 program)
    exec_value("${final_folder}/${program}" VARDEL_EXEC)
    # Written beside its place and moved over it, so a menu never reads half an entry.
    configure_file("${VARDEL_SOURCE_DIR}/resources/${name}.desktop.in" "${applications}/.${name}.desktop.new" @ONLY)
    file(RENAME "${applications}/.${name}.desktop.new" "${applications}/${name}.desktop")
    message(STATUS "Installing: ${applications}/${name}.desktop")
endforeach()

# The command: a link to the installed Vardel, which passes its arguments on.
file(MAKE_DIRECTORY "${installed}/${VARDEL_BINDIR}")
file(CREATE_LINK "${final_folder}/Vardel" "${installed}/${VARDEL_BINDIR}/vardel" SYMBOLIC)
message(STATUS "Installing: ${installed}/${VARDEL_BINDIR}/vardel")
