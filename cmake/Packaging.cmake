# Ready for users' machines: the desktop entry, icons and AppStream metainfo, the man
# pages and the bash completion (made from the programs' own --help), and the .deb.

# GPSU_APP_ID (the top CMakeLists.txt) names the .desktop entry, the icons and the metainfo.
# The day the release named by PROJECT_VERSION was made; change the two together.
set(GPSU_RELEASE_DATE "2026-12-16")
set(GPSU_PACKAGE_MAINTAINER "gps-update maintainers <maintainers@gps-update.invalid>"
    CACHE STRING "Maintainer field of the .deb package")

set(GPSU_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${GPSU_PACKAGING_OUT})

if(GPSU_BUILD_GUI)
    install(FILES packaging/${GPSU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 16 32 48 64 128 256)
        install(FILES resources/app_icon_${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${GPSU_APP_ID}.png)
    endforeach()
    install(FILES resources/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${GPSU_APP_ID}.svg)
    configure_file(packaging/${GPSU_APP_ID}.metainfo.xml.in ${GPSU_PACKAGING_OUT}/${GPSU_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${GPSU_PACKAGING_OUT}/${GPSU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Man pages and the completion are made by running the programs, so they always say what
# the build really accepts. Sanitizer builds are for testing, not installing: their
# programs are not run for this.
find_program(GPSU_BASH bash)
if(UNIX AND GPSU_BASH AND NOT CMAKE_CROSSCOMPILING AND GPSU_SANITIZE STREQUAL "")
    set(cli_docs ${CMAKE_SOURCE_DIR}/packaging/cli_docs.sh)
    add_custom_command(
        OUTPUT ${GPSU_PACKAGING_OUT}/gps-update-cli.1 ${GPSU_PACKAGING_OUT}/gps-update-cli
        COMMAND ${GPSU_BASH} ${cli_docs} --program $<TARGET_FILE:gps-update-cli> --name gps-update-cli
                --version ${PROJECT_VERSION} --extra ${CMAKE_SOURCE_DIR}/packaging/gps-update-cli.1.roff
                --man ${GPSU_PACKAGING_OUT}/gps-update-cli.1 --completion ${GPSU_PACKAGING_OUT}/gps-update-cli
        DEPENDS gps-update-cli ${cli_docs} ${CMAKE_SOURCE_DIR}/packaging/gps-update-cli.1.roff
        COMMENT "Man page and bash completion of gps-update-cli"
        VERBATIM)
    set(docs ${GPSU_PACKAGING_OUT}/gps-update-cli.1 ${GPSU_PACKAGING_OUT}/gps-update-cli)
    install(FILES ${GPSU_PACKAGING_OUT}/gps-update-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${GPSU_PACKAGING_OUT}/gps-update-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
    if(GPSU_BUILD_GUI)
        add_custom_command(
            OUTPUT ${GPSU_PACKAGING_OUT}/gps-update.1
            COMMAND ${GPSU_BASH} ${cli_docs} --program $<TARGET_FILE:gps-update> --name gps-update
                    --version ${PROJECT_VERSION} --extra ${CMAKE_SOURCE_DIR}/packaging/gps-update.1.roff
                    --man ${GPSU_PACKAGING_OUT}/gps-update.1
            DEPENDS gps-update ${cli_docs} ${CMAKE_SOURCE_DIR}/packaging/gps-update.1.roff
            COMMENT "Man page of gps-update"
            VERBATIM)
        list(APPEND docs ${GPSU_PACKAGING_OUT}/gps-update.1)
        install(FILES ${GPSU_PACKAGING_OUT}/gps-update.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    add_custom_target(gps-update-docs ALL DEPENDS ${docs})
endif()

# The .deb: `cpack -G DEB` in the build folder makes gps-update_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME gps-update)
set(CPACK_PACKAGE_VENDOR "gps-update maintainers")
set(CPACK_PACKAGE_CONTACT "${GPSU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "update, read and set up a GPS camera-alert unit over USB")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Maintains a GPS speed-camera and radar-detector unit while its boot loader runs\n"
    "and it is connected by USB as a DFU device: writes firmware, voice, database and\n"
    "other data images into it, reads the camera database and the user's points into\n"
    "a text file, exports KML, builds database images, and sets the unit's options.\n"
    "There is a window (gps-update) and a command line (gps-update-cli), and a udev\n"
    "rule lets the user at the seat use the unit without root rights.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GPSU_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; what is loaded at run time is named here: Qt's
# platform plugins (without them the window cannot open).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(GPSU_BUILD_GUI)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    # Metric-compatible "Arial" for the window's fonts; the certificates HTTPS tile servers
    # are checked against; Qt's own words (file dialogs, Yes/No) in the user's language.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, ca-certificates, qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "dfu-util")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/debian/postinst ${CMAKE_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)

include(${CMAKE_CURRENT_LIST_DIR}/Tools.cmake)
