# What `cmake --install` puts beside the program, and the Debian package built from it
# by CPack (`cpack -G DEB` in the build folder).
#
# The desktop entry and the metainfo are named after PEBRIX_APP_ID, as the desktop
# expects; the manual page is installed compressed.

include(GNUInstallDirs)

set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)
# The translated lines come from the compiled catalogues at build time
# (tools/desktop-texts); configuring keeps their marks for that step (the metainfo's
# "@PEBRIX_TEXT:...@" marks are no variable names, so configuring leaves them).
set(PEBRIX_DESKTOP_TRANSLATIONS "@PEBRIX_DESKTOP_TRANSLATIONS@")
configure_file(res/desktop/pebrix.desktop.in ${desktop_dir}/pebrix.desktop.untranslated @ONLY)
configure_file(res/desktop/pebrix.metainfo.xml.in ${desktop_dir}/pebrix.metainfo.untranslated @ONLY)
configure_file(res/desktop/pebrix.6.in ${desktop_dir}/pebrix.6 @ONLY)

add_executable(pebrix_desktop_texts tools/desktop-texts/DesktopTexts.cpp)
target_link_libraries(pebrix_desktop_texts PRIVATE Qt6::Core)
pebrix_warnings(pebrix_desktop_texts)
add_custom_command(OUTPUT ${desktop_dir}/${PEBRIX_APP_ID}.desktop
                   COMMAND pebrix_desktop_texts desktop ${desktop_dir}/pebrix.desktop.untranslated
                           ${desktop_dir}/${PEBRIX_APP_ID}.desktop ${PEBRIX_QM_FILES}
                   DEPENDS pebrix_desktop_texts ${desktop_dir}/pebrix.desktop.untranslated
                           ${PEBRIX_QM_FILES} VERBATIM)
add_custom_command(OUTPUT ${desktop_dir}/${PEBRIX_APP_ID}.metainfo.xml
                   COMMAND pebrix_desktop_texts metainfo ${desktop_dir}/pebrix.metainfo.untranslated
                           ${desktop_dir}/${PEBRIX_APP_ID}.metainfo.xml ${PEBRIX_QM_FILES}
                   DEPENDS pebrix_desktop_texts ${desktop_dir}/pebrix.metainfo.untranslated
                           ${PEBRIX_QM_FILES} VERBATIM)
add_custom_target(pebrix_desktop_files ALL
                  DEPENDS ${desktop_dir}/${PEBRIX_APP_ID}.desktop
                          ${desktop_dir}/${PEBRIX_APP_ID}.metainfo.xml)
# The catalogues are made by a target of app/qt: a file dependency alone does not order
# the two folders' rules (a fresh build with one job failed on it).
add_dependencies(pebrix_desktop_files pebrix_qt_lrelease)

find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${desktop_dir}/pebrix.6.gz
                   COMMAND ${GZIP_PROGRAM} -9 -n -c ${desktop_dir}/pebrix.6 > ${desktop_dir}/pebrix.6.gz
                   DEPENDS ${desktop_dir}/pebrix.6 VERBATIM)
add_custom_target(pebrix_manual ALL DEPENDS ${desktop_dir}/pebrix.6.gz)

# The changelog, installed compressed as Debian keeps a native package's. Its latest
# entry is this version's.
file(STRINGS debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^pebrix \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "debian/changelog starts with \"${changelog_top}\": its latest entry "
                        "must be version ${PROJECT_VERSION}")
endif()
add_custom_command(OUTPUT ${desktop_dir}/changelog.gz
                   COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_SOURCE_DIR}/debian/changelog >
                           ${desktop_dir}/changelog.gz
                   DEPENDS debian/changelog VERBATIM)
add_custom_target(pebrix_changelog ALL DEPENDS ${desktop_dir}/changelog.gz)

install(FILES ${desktop_dir}/${PEBRIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${PEBRIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_dir}/pebrix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

file(GLOB icon_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/res/icons/pebrix-*.png")
foreach(icon ${icon_files})
    get_filename_component(stem ${icon} NAME_WE)
    string(REGEX REPLACE "^pebrix-" "" size "${stem}")
    if(size MATCHES "^[0-9]+$")
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME pebrix.png)
    endif()
endforeach()

# The Debian package. Its dependencies are computed from the program's shared libraries
# (dpkg-shlibdeps); Qt's platform plugins are loaded at run time, so the package names
# the ones a desktop needs.
install(FILES debian/copyright ${desktop_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pebrix)
# A stripped program (the package strips it) also loses the sections that only name
# the compiler, as Debian's own packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                          --remove-section=.note
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/pebrix\"
                                  COMMAND_ERROR_IS_FATAL ANY)
              endif()")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "pebrix")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Pebrix authors <pebrix@${PEBRIX_WEB_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: move coloured balls into lines of four or more")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pebrix is a puzzle of coloured balls on an 8 x 8 board. Select a ball, then\n\
an empty cell it can reach through empty cells: it moves there. Four or more\n\
balls of one colour in a row, column or diagonal vanish and score points.\n\
After every move three announced balls drop onto the board.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${PEBRIX_WEB_HOST}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# A CJK font for the Chinese and Japanese texts, Qt's own translations for its buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The validators of the desktop entry and the metainfo run in the test command.
if(PEBRIX_BUILD_TESTS)
    foreach(tool desktop-file-validate appstreamcli)
        string(MAKE_C_IDENTIFIER "${tool}" var)
        find_program(${var}_PROGRAM ${tool})
        if(NOT ${var}_PROGRAM)
            set(${var}_PROGRAM ${CMAKE_COMMAND} -E echo "${tool} is missing: run scripts/setup-deps" &&
                ${CMAKE_COMMAND} -E false)
        endif()
    endforeach()
    add_test(NAME desktop_entry_valid
             COMMAND ${desktop_file_validate_PROGRAM} ${desktop_dir}/${PEBRIX_APP_ID}.desktop)
    add_test(NAME metainfo_valid
             COMMAND ${appstreamcli_PROGRAM} validate --no-net --pedantic
                     ${desktop_dir}/${PEBRIX_APP_ID}.metainfo.xml)
    set(qm_languages)
    foreach(qm ${PEBRIX_QM_FILES})
        get_filename_component(name ${qm} NAME_WE)
        string(REGEX REPLACE "^pebrix_" "" name ${name})
        # The English catalogue holds only the plural forms of the texts with a count.
        if(NOT name STREQUAL "en")
            list(APPEND qm_languages ${name})
        endif()
    endforeach()
    string(REPLACE ";" "\\;" qm_languages "${qm_languages}")
    add_test(NAME metainfo_translated
             COMMAND ${CMAKE_COMMAND} -DMETAINFO=${desktop_dir}/${PEBRIX_APP_ID}.metainfo.xml
                     -DLANGUAGES=${qm_languages}
                     -P ${PROJECT_SOURCE_DIR}/tests/package/metainfo_translated.cmake)
endif()

# The package test installs the .deb into this machine (as root; skipped otherwise).
# Only the normal build is packaged: a sanitizer build is not a program to ship, and
# a second build of the test command leaves it out.
option(PEBRIX_TEST_PACKAGE "Test the Debian package of this build (lintian, install, run, remove)" ON)
if(PEBRIX_BUILD_TESTS AND PEBRIX_TEST_PACKAGE AND NOT PEBRIX_SANITIZE)
    add_test(NAME package_install_run_remove
             COMMAND ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(package_install_run_remove PROPERTIES SKIP_RETURN_CODE 77
                         RUN_SERIAL TRUE TIMEOUT 900)
endif()
