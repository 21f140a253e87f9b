# The README's pictures of the window: `gps-update-screenshots docs/screenshots` takes them
# offscreen against a simulated unit. Run it by hand after the pages change and commit its
# output. Not installed.
if(GPSU_BUILD_GUI)
    add_executable(gps-update-screenshots tools/screenshots/main.cpp)
    target_link_libraries(gps-update-screenshots PRIVATE gpsu_gui Qt6::Test)
endif()
