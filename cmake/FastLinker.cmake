# The build links with lld where the compiler can use it: it links the test programs, each
# holding Qt's and a sanitizer's runtime, several times faster than the default linker, and
# most of an incremental build is linking. A linker chosen on the command line
# (CMAKE_EXE_LINKER_FLAGS=-fuse-ld=...) is kept; a cross build keeps its toolchain's.
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()
option(GPSU_USE_LLD "Link with lld when it is installed" ON)
if(NOT GPSU_USE_LLD OR CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=")
    return()
endif()
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld GPSU_HAVE_LLD)
if(GPSU_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
else()
    message(STATUS "lld not found (scripts/setup installs it): linking with the default linker")
endif()
