# Squirrel 3.1 stable and its standard library, built as static libraries from
# the sources that scripts/deps.sh unpacks into .cache/squirrel. Nothing of it
# is kept in the repository.
#
# Mapper scripts are written for 32-bit integers, and a script must never be
# able to crash or hang the program. The build therefore works from a copy
# of the sources in the build tree, edited by the patches in
# squirrel-patches/, applied in name order; each one begins with its reason.
# A patch must apply exactly (no fuzz): if the sources ever differ from what
# it expects, the configuration stops instead of building something else.
# The cache itself is never changed.
set(KESTREL_SQUIRREL_DIR "${CMAKE_SOURCE_DIR}/.cache/squirrel" CACHE PATH
    "Folder holding the Squirrel 3.1 sources (include/, squirrel/, sqstdlib/)")

if(NOT EXISTS "${KESTREL_SQUIRREL_DIR}/include/squirrel.h")
  message(FATAL_ERROR "Squirrel sources not found in ${KESTREL_SQUIRREL_DIR}; run scripts/deps.sh")
endif()
find_program(KESTREL_PATCH patch)
if(NOT KESTREL_PATCH)
  message(FATAL_ERROR "patch not found: it applies cmake/squirrel-patches/ to the Squirrel sources")
endif()

set(_sq32 "${CMAKE_BINARY_DIR}/squirrel32")
set(_sq_patching "${CMAKE_BINARY_DIR}/squirrel32-patching")

file(GLOB _sq_patches "${CMAKE_CURRENT_LIST_DIR}/squirrel-patches/*.patch")
list(SORT _sq_patches)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_sq_patches})

# The files the patches change, from their "+++ b/FILE" lines, are copied
# fresh from the cache into a scratch folder and patched there.
set(_sq_edited "")
foreach(patch ${_sq_patches})
  file(STRINGS "${patch}" targets REGEX "^\\+\\+\\+ b/")
  foreach(line ${targets})
    string(REGEX REPLACE "^\\+\\+\\+ b/([^\t]*).*" "\\1" file "${line}")
    list(APPEND _sq_edited "${file}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _sq_edited)
file(REMOVE_RECURSE "${_sq_patching}")
foreach(file ${_sq_edited})
  configure_file("${KESTREL_SQUIRREL_DIR}/${file}" "${_sq_patching}/${file}" COPYONLY)
endforeach()
foreach(patch ${_sq_patches})
  execute_process(
    COMMAND "${KESTREL_PATCH}" -p1 --fuzz=0 --forward --batch --silent --no-backup-if-mismatch
            --reject-file=- -i "${patch}"
    WORKING_DIRECTORY "${_sq_patching}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "Squirrel sources are not the expected 3.1 stable: ${patch} does not apply\n${said}")
  endif()
endforeach()

# The copy is refreshed file by file, and a file is only rewritten when its
# content changes, so that configuring again does not rebuild the library.
file(GLOB_RECURSE _sq_sources RELATIVE "${KESTREL_SQUIRREL_DIR}"
     "${KESTREL_SQUIRREL_DIR}/include/*" "${KESTREL_SQUIRREL_DIR}/squirrel/*"
     "${KESTREL_SQUIRREL_DIR}/sqstdlib/*")
foreach(file ${_sq_sources})
  if(file IN_LIST _sq_edited)
    configure_file("${_sq_patching}/${file}" "${_sq32}/${file}" COPYONLY)
  else()
    configure_file("${KESTREL_SQUIRREL_DIR}/${file}" "${_sq32}/${file}" COPYONLY)
  endif()
endforeach()

file(GLOB _sq_core "${_sq32}/squirrel/*.cpp")
file(GLOB _sq_std "${_sq32}/sqstdlib/*.cpp")

add_library(squirrel STATIC ${_sq_core})
add_library(sqstdlib STATIC ${_sq_std})
foreach(lib squirrel sqstdlib)
  target_include_directories(${lib} SYSTEM PUBLIC "${_sq32}/include")
  target_compile_definitions(${lib} PUBLIC SQUSEDOUBLE)
  if(MSVC)
    # MSVC has no switch that defines signed wrap-around; the scripts'
    # integer tests have run with GCC and clang builds only (README.md,
    # Windows).
    target_compile_options(${lib} PRIVATE /w)
  else()
    target_compile_options(${lib} PRIVATE -w -fno-strict-aliasing -fwrapv)
  endif()
  set_target_properties(${lib} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endforeach()
target_link_libraries(sqstdlib PUBLIC squirrel)
