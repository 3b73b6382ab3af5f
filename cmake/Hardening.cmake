# The distribution's hardening flags, as Debian builds its packages: the compiler and
# linker flags of `dpkg-buildflags` with every hardening feature on (fortified
# functions, stack protector, read-only relocations, immediate binding). Only the
# hardening flags are taken; the build type keeps choosing optimisation and debug
# information. Fortified functions need an optimised build, so a Debug build goes
# without them.
#
# On by default where dpkg-buildflags is found; off for sanitizer and fuzzing builds
# (their run-time checks replace these) and for the web build.
find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
set(hardening_default OFF)
if(DPKG_BUILDFLAGS_PROGRAM AND NOT EMSCRIPTEN AND NOT PEBRIX_SANITIZE AND NOT PEBRIX_FUZZ)
    set(hardening_default ON)
endif()
option(PEBRIX_HARDENING "Build with the hardening flags of dpkg-buildflags" ${hardening_default})

if(PEBRIX_HARDENING)
    if(NOT DPKG_BUILDFLAGS_PROGRAM)
        message(FATAL_ERROR "PEBRIX_HARDENING needs dpkg-buildflags (Debian's dpkg-dev)")
    endif()
    set(hardening_flags "")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(${kind}_hardening "")
        foreach(flag ${flags})
            if(flag MATCHES "^-D_FORTIFY_SOURCE=" OR flag MATCHES "^-fstack-protector" OR
               flag MATCHES "^-fstack-clash-protection$" OR flag MATCHES "^-fcf-protection" OR
               flag MATCHES "^-Wl,-z,(relro|now)$")
                list(APPEND ${kind}_hardening ${flag})
            endif()
        endforeach()
    endforeach()
    foreach(flag ${CPPFLAGS_hardening})
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    endforeach()
    add_compile_options(${CXXFLAGS_hardening})
    add_link_options(${LDFLAGS_hardening})
    message(STATUS "Hardening flags: ${CPPFLAGS_hardening} ${CXXFLAGS_hardening} ${LDFLAGS_hardening}")
endif()
