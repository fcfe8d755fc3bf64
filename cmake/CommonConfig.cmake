# One interface target that carries the language standard, warnings and Qt defines for every target.
add_library(vardel_common INTERFACE)
target_compile_features(vardel_common INTERFACE cxx_std_17)
target_compile_options(vardel_common INTERFACE -Wall -Wextra
    # The libraries are position independent, for the windows' shared library; their functions are
    # never replaced from outside, so the compiler may inline and call them directly as before.
    -fno-semantic-interposition)
target_compile_definitions(vardel_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)
target_include_directories(vardel_common INTERFACE ${PROJECT_SOURCE_DIR})

option(VARDEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VARDEL_SANITIZE)
    target_compile_options(vardel_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(vardel_common INTERFACE -fsanitize=address,undefined)
endif()
