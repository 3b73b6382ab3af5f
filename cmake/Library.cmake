# The test programs list their tests when ctest runs, not right after they are linked: a
# program run while another job of a parallel build still holds it open fails to start.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# pebrix_library(name dir deps...): a static library of every .cpp in `dir`.
function(pebrix_library name)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(NOT sources)
        # Nothing built here yet: a header-only target keeps the graph whole.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    pebrix_warnings(${name})
endfunction()

# pebrix_test_target(target): what every test program gets. Tests keep only line tables of
# debug information (enough for every stack trace a failure or a sanitizer prints); full
# debug information would cost about a third of their compile time.
function(pebrix_test_target target)
    pebrix_warnings(${target})
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endfunction()

# pebrix_tests(libs...): one GoogleTest executable per *_test.cpp in the current folder.
function(pebrix_tests)
    file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
        set(target ${folder}_${name})
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
        pebrix_test_target(${target})
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
endfunction()
