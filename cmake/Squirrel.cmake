# Squirrel 3.1 stable and its standard library, built as static libraries from
# the sources that scripts/deps.sh unpacks into .cache/squirrel. Nothing of it
# is kept in the repository.
set(KESTREL_SQUIRREL_DIR "${CMAKE_SOURCE_DIR}/.cache/squirrel" CACHE PATH
    "Folder holding the Squirrel 3.1 sources (include/, squirrel/, sqstdlib/)")

if(NOT EXISTS "${KESTREL_SQUIRREL_DIR}/include/squirrel.h")
  message(FATAL_ERROR "Squirrel sources not found in ${KESTREL_SQUIRREL_DIR}; run scripts/deps.sh")
endif()

file(GLOB _sq_core "${KESTREL_SQUIRREL_DIR}/squirrel/*.cpp")
file(GLOB _sq_std "${KESTREL_SQUIRREL_DIR}/sqstdlib/*.cpp")

add_library(squirrel STATIC ${_sq_core})
add_library(sqstdlib STATIC ${_sq_std})
foreach(lib squirrel sqstdlib)
  target_include_directories(${lib} SYSTEM PUBLIC "${KESTREL_SQUIRREL_DIR}/include")
  target_compile_options(${lib} PRIVATE -w -fno-strict-aliasing)
  set_target_properties(${lib} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endforeach()
target_link_libraries(sqstdlib PUBLIC squirrel)
