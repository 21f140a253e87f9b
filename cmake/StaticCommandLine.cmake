# The command line starts once per job, and a script may start it hundreds of times: on
# Linux its start-up is mostly the dynamic loader mapping and relocating libraries. The
# command line therefore carries the C++ runtime, pugixml, and the pieces of zlib and Nettle
# it uses (CRC-32 and SHA-256: a static link takes only those objects, none of zlib's
# decompression or Nettle's public-key code) in its own file. The window, which loads Qt
# anyway, and every other program keep the shared libraries.
#
# The price: a security fix to pugixml (which parses downloaded GPX and KML files) reaches
# the command line with its next build, as fixes to the header-only JSON and command line
# libraries already do, rather than with the system's next library update.
#
# gpsu_external_library(NAME SHARED_TARGET ARCHIVE): the target gpsu_lib_NAME, which
# links ARCHIVE into a target whose GPSU_STATIC_LIBRARIES property is on and SHARED_TARGET
# into any other. Sanitizer builds, other compilers and Windows (whose command line is
# linked statically as a whole) use the shared target everywhere.
option(GPSU_STATIC_COMMAND_LINE "Link the C++ runtime, pugixml, zlib and Nettle into gps-update-cli" ON)

set(GPSU_STATIC_LIBRARIES_AVAILABLE OFF)
if(GPSU_STATIC_COMMAND_LINE AND NOT WIN32 AND GPSU_SANITIZE STREQUAL "" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    find_library(GPSU_ZLIB_ARCHIVE NAMES libz.a)
    find_library(GPSU_NETTLE_ARCHIVE NAMES libnettle.a)
    if(TARGET pugixml::static AND GPSU_ZLIB_ARCHIVE AND GPSU_NETTLE_ARCHIVE)
        set(GPSU_STATIC_LIBRARIES_AVAILABLE ON)
    else()
        message(STATUS "Static pugixml, zlib or Nettle not found: gps-update-cli links them as shared libraries")
    endif()
endif()

function(gpsu_external_library name shared archive)
    add_library(gpsu_lib_${name} INTERFACE)
    if(GPSU_STATIC_LIBRARIES_AVAILABLE)
        target_link_libraries(gpsu_lib_${name}
                              INTERFACE "$<IF:$<BOOL:$<TARGET_PROPERTY:GPSU_STATIC_LIBRARIES>>,${archive},${shared}>")
    else()
        target_link_libraries(gpsu_lib_${name} INTERFACE ${shared})
    endif()
endfunction()

# gpsu_link_statically(TARGET): the archives above, and the C++ runtime, for TARGET.
function(gpsu_link_statically target)
    if(GPSU_STATIC_LIBRARIES_AVAILABLE)
        set_target_properties(${target} PROPERTIES GPSU_STATIC_LIBRARIES ON)
        target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
endfunction()
