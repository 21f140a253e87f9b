# The default skin. tools/draw_skin draws it: run `gps-update-draw-skin skin` by hand after
# changing the drawing and commit its output. The skin is installed into the data folder,
# where the window looks for it after its own folder, and copied beside the built window
# so that build/gps-update and the tests find it.
if(NOT GPSU_BUILD_GUI)
    return()
endif()

# The drawing tool runs on the build machine only: a cross build leaves it out.
if(NOT CMAKE_CROSSCOMPILING)
file(GLOB GPSU_DRAW_SKIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/draw_skin/*.cpp
     ${CMAKE_SOURCE_DIR}/tools/draw_skin/*.h)
# The caption icon is the window's own icon: its drawing comes from the pictures' generator.
add_executable(gps-update-draw-skin ${GPSU_DRAW_SKIN_SOURCES} ${CMAKE_SOURCE_DIR}/tools/draw_pictures/glyphs.cpp)
target_include_directories(gps-update-draw-skin PRIVATE ${CMAKE_SOURCE_DIR}/tools/draw_pictures ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(gps-update-draw-skin PRIVATE Qt6::Gui)
endif()

set(GPSU_SKIN_DATADIR ${CMAKE_INSTALL_DATADIR}/gps-update/skin)
target_compile_definitions(gpsu_skin PRIVATE GPSU_SKIN_INSTALL_DIR="${CMAKE_INSTALL_FULL_DATADIR}/gps-update/skin")

if(EXISTS ${CMAKE_SOURCE_DIR}/skin)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/skin/ DESTINATION ${GPSU_SKIN_DATADIR})
    file(GLOB GPSU_SKIN_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/skin/*)
    set(GPSU_SKIN_STAMP ${CMAKE_BINARY_DIR}/skin.stamp)
    add_custom_command(OUTPUT ${GPSU_SKIN_STAMP}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/skin
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/skin ${CMAKE_BINARY_DIR}/skin
        COMMAND ${CMAKE_COMMAND} -E touch ${GPSU_SKIN_STAMP}
        DEPENDS ${GPSU_SKIN_FILES}
        COMMENT "Copying the default skin beside the window")
    add_custom_target(gpsu_skin_files DEPENDS ${GPSU_SKIN_STAMP})
    # The skin's library depends on it, so every program and test built on it has it.
    add_dependencies(gpsu_skin gpsu_skin_files)
endif()
