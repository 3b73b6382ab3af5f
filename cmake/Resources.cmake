# The resource embedder runs at build time, so it is built for the machine that builds.
# In a cross build (the web build) the project's compiler makes programs for another
# machine: the embedder is then built by its own native project (tools/embed) with the
# host's compiler, PEBRIX_HOST_CXX (default c++).
set(PEBRIX_HOST_CXX "c++" CACHE STRING "Compiler for build-time tools in a cross build")

function(pebrix_embed_tool)
    if(NOT CMAKE_CROSSCOMPILING)
        add_executable(embed_resources ${PROJECT_SOURCE_DIR}/tools/embed/EmbedResources.cpp)
        pebrix_warnings(embed_resources)
        return()
    endif()
    include(ExternalProject)
    set(dir ${PROJECT_BINARY_DIR}/host-tools)
    set(tool ${dir}/bin/embed_resources)
    ExternalProject_Add(embed_resources_host
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/embed
        BINARY_DIR ${dir}/build
        INSTALL_DIR ${dir}
        CMAKE_ARGS -DCMAKE_CXX_COMPILER=${PEBRIX_HOST_CXX} -DCMAKE_BUILD_TYPE=Release
                   -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
        BUILD_BYPRODUCTS ${tool})
    add_executable(embed_resources IMPORTED GLOBAL)
    # It runs as it is, never through the cross build's emulator.
    set_target_properties(embed_resources PROPERTIES IMPORTED_LOCATION ${tool}
                                                     CROSSCOMPILING_EMULATOR "")
    add_dependencies(embed_resources embed_resources_host)
endfunction()

# pebrix_resource_table(target table [TYPE NAME FILE]...): a static library `target`
# holding the files as byte arrays in `const ResourceTable table` (res/ResourceTable.h).
# The source is written at build time by the embed_resources host tool and rewritten
# whenever one of the files changes.
function(pebrix_resource_table target table)
    if(NOT TARGET embed_resources)
        pebrix_embed_tool()
    endif()
    set(files)
    set(args ${ARGN})
    list(LENGTH args count)
    set(i 2)
    while(i LESS count)
        list(GET args ${i} file)
        list(APPEND files ${file})
        math(EXPR i "${i} + 3")
    endwhile()
    math(EXPR entries "${count} / 3")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_data.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND embed_resources ${output} ${table} ${ARGN}
        DEPENDS embed_resources ${files}
        COMMENT "Embedding ${entries} resources into ${table}"
        VERBATIM)
    add_library(${target} STATIC ${output})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    # The byte strings are longer than the 64 KiB that -Wpedantic asks about.
    set_source_files_properties(${output} PROPERTIES COMPILE_OPTIONS "-Wno-overlength-strings")
    pebrix_warnings(${target})
endfunction()

# pebrix_resource_files(out_var dir pattern type naming): appends TYPE NAME FILE for every
# file in `dir` matching `pattern` (hidden files skipped). naming: NUMBER (the file name
# is a decimal number; leading zeros dropped; other names are skipped with a warning),
# UPPER (the stem in upper case) or STEM (the stem as it is). The stem is the name
# without its last extension.
function(pebrix_resource_files out_var dir pattern type naming)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/${pattern}")
    list(SORT found)
    set(result ${${out_var}})
    foreach(file ${found})
        get_filename_component(base ${file} NAME)
        if(IS_DIRECTORY ${file} OR base MATCHES "^\\.")
            continue()
        endif()
        get_filename_component(stem ${file} NAME_WLE)
        if(naming STREQUAL "NUMBER")
            if(NOT stem MATCHES "^[0-9]+$")
                message(WARNING "Skipping ${file}: a bitmap's file name is its number")
                continue()
            endif()
            string(REGEX REPLACE "^0+([0-9])" "\\1" name "${stem}")
        elseif(naming STREQUAL "UPPER")
            string(TOUPPER "${stem}" name)
        else()
            set(name "${stem}")
        endif()
        list(APPEND result ${type} ${name} ${file})
    endforeach()
    set(${out_var} ${result} PARENT_SCOPE)
endfunction()
