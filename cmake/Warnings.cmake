# The project's warnings. Use pebrix_warnings(target) on every target.
#
# PEBRIX_WERROR makes them errors: the project's own test builds (scripts/test) turn it
# on; it is off by default, so that another compiler's new warnings never stop a
# packager's build.
option(PEBRIX_WERROR "Treat the project's warnings as errors" OFF)

function(pebrix_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
        -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
        -Wimplicit-fallthrough)
    if(PEBRIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
        # GCC 12 at -O3 reports -Wrestrict in std::string's own inlined code for
        # `"text" + std::string(...)`, a false positive mended in GCC 13: in the
        # optimised builds a warning, not an error, there.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
            target_compile_options(${target} PRIVATE
                $<$<CONFIG:Release,MinSizeRel>:-Wno-error=restrict>)
        endif()
    endif()
endfunction()
