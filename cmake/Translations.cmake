# The translations of both programs: translations/gps-update_<language>.ts, kept up to date
# with the sources by Qt's lupdate (`cmake --build build --target update_translations`) and
# compiled by lrelease into <build>/translations/gps-update_<language>.qm, where the programs
# built here look first (beside themselves). Installed into the data folder, or on Windows
# into translations/ beside the programs. The test translations_complete fails while a text
# of the sources has no finished translation.
set(GPSU_LANGUAGES ru uk)
set(GPSU_TS_FILES)
foreach(language IN LISTS GPSU_LANGUAGES)
    list(APPEND GPSU_TS_FILES ${CMAKE_SOURCE_DIR}/translations/gps-update_${language}.ts)
endforeach()
set(GPSU_QM_DIR ${CMAKE_BINARY_DIR}/translations)

# Every folder whose texts are for people: the core, the command line and the window.
set(GPSU_TRANSLATED_FOLDERS util device settings database sim unit session update backup map tiles cli ui skin
    listctrl app)

# Qt's lupdate and lrelease; gpsu_compile_translation makes lrelease's .qm of ts at qm (a full
# path) whenever ts changes, for a target that depends on qm.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
    set(GPSU_LRELEASE $<TARGET_FILE:Qt6::lrelease>)
    set(GPSU_LUPDATE $<TARGET_FILE:Qt6::lupdate>)
else()
    # A cross build runs the build machine's lrelease.
    find_program(GPSU_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endif()
function(gpsu_compile_translation ts qm)
    get_filename_component(folder ${qm} DIRECTORY)
    add_custom_command(OUTPUT ${qm} COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${GPSU_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
endfunction()

# Every build makes the .qm files, those without the window (and so without Qt's Core,
# which Qt's own qt_add_lrelease needs) too: the command line reads them.
set(GPSU_QM_FILES)
foreach(ts IN LISTS GPSU_TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    gpsu_compile_translation(${ts} ${GPSU_QM_DIR}/${name}.qm)
    list(APPEND GPSU_QM_FILES ${GPSU_QM_DIR}/${name}.qm)
endforeach()
add_custom_target(gpsu_translations ALL DEPENDS ${GPSU_QM_FILES})
if(NOT CMAKE_CROSSCOMPILING)
    # The sources' texts into every .ts file, without line numbers (which would change
    # the files with every edit of the code above a text) and without texts no longer used.
    set(folders)
    foreach(folder IN LISTS GPSU_TRANSLATED_FOLDERS)
        list(APPEND folders ${CMAKE_SOURCE_DIR}/src/${folder})
    endforeach()
    add_custom_target(update_translations
        COMMAND ${GPSU_LUPDATE} -no-obsolete -locations none ${folders} -ts ${GPSU_TS_FILES}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
endif()
add_dependencies(gps-update-cli gpsu_translations)
if(TARGET gps-update)
    add_dependencies(gps-update gpsu_translations)
endif()

if(WIN32)
    install(FILES ${GPSU_QM_FILES} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
else()
    install(FILES ${GPSU_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/gps-update/translations)
endif()
