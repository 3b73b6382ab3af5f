# Compiles go through ccache where it is found, unless a launcher was given. Its cache
# stays in the user's cache folder, outside the checkout. Paths below the source folder
# are hashed relative to it, so another clone of the project (a CI run, a second work
# tree) finds the objects this one compiled.
option(PEBRIX_CCACHE "Compile through ccache when it is found" ON)
if(PEBRIX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(PEBRIX_CCACHE_PROGRAM ccache)
    if(PEBRIX_CCACHE_PROGRAM)
        set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
            ${PEBRIX_CCACHE_PROGRAM})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
        set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    endif()
endif()
