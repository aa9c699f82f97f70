# The Windows cross build of the window and kestrel-cli (scripts/cross-windows.sh):
# Qt 5 and libzip come from the kit that scripts/windows-kit.sh builds from
# Debian's sources, named by KESTREL_WINDOWS_KIT.
set(KESTREL_WINDOWS_KIT "" CACHE PATH "Qt 5 and libzip built for Windows (scripts/windows-kit.sh prints it)")
if(NOT KESTREL_WINDOWS_KIT OR NOT EXISTS "${KESTREL_WINDOWS_KIT}/complete")
  message(FATAL_ERROR "KESTREL_WINDOWS_KIT must name the folder scripts/windows-kit.sh made: '${KESTREL_WINDOWS_KIT}'")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${KESTREL_WINDOWS_KIT}")
list(APPEND CMAKE_PREFIX_PATH "${KESTREL_WINDOWS_KIT}")

# Qt's DLLs use the compiler's C++ runtime as DLLs; a program that linked its
# own static copy beside them would have two runtimes with two sets of
# exception tables and locales. The Qt programs therefore link the runtime
# DLLs, which the Windows zip carries; console test programs without Qt keep
# linking it statically (kestrel_static_runtime), so that they run anywhere.
string(REPLACE "-static" "" CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS}")
function(kestrel_static_runtime target)
  target_link_options(${target} PRIVATE -static)
endfunction()

# libzip is a static library of the kit; the rest of the build knows it by
# the name that pkg-config gives it on Linux.
find_package(ZLIB REQUIRED)
find_package(libzip CONFIG REQUIRED)
add_library(PkgConfig::LIBZIP INTERFACE IMPORTED GLOBAL)
target_link_libraries(PkgConfig::LIBZIP INTERFACE libzip::zip ZLIB::ZLIB)
# Without it zip.h declares the functions as imported from a DLL.
target_compile_definitions(PkgConfig::LIBZIP INTERFACE ZIP_STATIC)
