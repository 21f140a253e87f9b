# Cross-building for 64-bit Windows with MinGW-w64 (the posix-threads compilers, so that
# std::thread and std::mutex work). The libraries come from the prefix that
# scripts/build-windows fills; the programs built here run under Wine for tests.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DGPSU_WINDOWS_PREFIX=DIR ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GPSU_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GPSU_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GPSU_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GPSU_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${GPSU_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${GPSU_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The cross-built libraries: set once at configure time, kept for every later run (try_compile
# projects see it through the forwarded variable).
set(GPSU_WINDOWS_PREFIX "" CACHE PATH "Folder holding the cross-built libraries (include/, lib/)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GPSU_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${GPSU_MINGW_TRIPLET})
if(GPSU_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${GPSU_WINDOWS_PREFIX})
    list(APPEND CMAKE_PREFIX_PATH ${GPSU_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must read the prefix's .pc files, never the build machine's.
if(GPSU_WINDOWS_PREFIX)
    set(ENV{PKG_CONFIG_LIBDIR} ${GPSU_WINDOWS_PREFIX}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# No DLLs to carry beside the programs: the compiler's run-time libraries go in statically.
# Beside Qt's DLLs, which use the run-time DLLs, the programs use them too
# (GPSU_WINDOWS_SHARED_RUNTIME): one C++ run time in the process.
option(GPSU_WINDOWS_SHARED_RUNTIME "Link the compiler's run-time DLLs instead of static copies" OFF)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GPSU_WINDOWS_SHARED_RUNTIME)
if(NOT GPSU_WINDOWS_SHARED_RUNTIME)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# Test discovery and CTest run the .exe files through Wine.
# Debian keeps wine64 itself out of PATH (its "wine" package adds the launcher).
find_program(GPSU_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(GPSU_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GPSU_WINE})
endif()
