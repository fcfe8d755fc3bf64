#pragma once

#include <QString>

#include <xlsxwriter.h>

#include "platform/SharedLibrary.h"

// libxlsxwriter, which writes the marks' workbook, loaded by its library name the first time a workbook
// is written (platform/SharedLibrary.h). It brings libcrypto and minizip with it: linked, they would be
// loaded and relocated at every start of the window and of every command for the one export that uses
// them.

// The library's functions the workbook uses.
#define VARDEL_WORKBOOK_FUNCTIONS(F)                                                                         \
    F(workbook_new_opt)                                                                                      \
    F(workbook_close)                                                                                        \
    F(workbook_add_format)                                                                                   \
    F(workbook_add_worksheet)                                                                                \
    F(format_set_bold)                                                                                       \
    F(format_set_num_format)                                                                                 \
    F(worksheet_write_string)                                                                                \
    F(worksheet_write_number)                                                                                \
    F(worksheet_write_formula_num)                                                                           \
    F(worksheet_write_formula_str)                                                                           \
    F(worksheet_write_datetime)                                                                              \
    F(worksheet_freeze_panes)                                                                                \
    F(worksheet_set_column)                                                                                  \
    F(lxw_strerror)

// The workbook writer's functions; loadWorkbookLibrary takes any library name (for the tests),
// workbookLibrary is the build's own library, loaded at the first workbook and kept.
struct WorkbookLibrary {
    VARDEL_WORKBOOK_FUNCTIONS(VARDEL_LIBRARY_FUNCTION_POINTER)
};
bool loadWorkbookLibrary(const char* libraryName, WorkbookLibrary& into, QString& problem);
const WorkbookLibrary& workbookLibrary();
