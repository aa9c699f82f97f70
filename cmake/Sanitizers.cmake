# The checked build: AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer over everything the tree compiles, Squirrel
# included, since the mapper scripts drive it. scripts/test builds it into its
# own tree (build-sanitize/) and runs the whole suite there once more.
#
# Undefined behaviour is fatal: a report that only prints would let the test
# that caused it pass.
option(KESTREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# libFuzzer targets for the readers of outside input (tests/fuzz). They need
# clang; with another compiler the option is refused rather than ignored.
option(KESTREL_FUZZ "Build the libFuzzer targets in tests/fuzz (clang only)" OFF)

if(KESTREL_SANITIZE)
  set(_kestrel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${_kestrel_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${_kestrel_sanitizers})

  # Every executable carries the runtimes' default options, the LeakSanitizer
  # suppressions among them, so that nothing depends on the environment of
  # whoever starts it.
  set(KESTREL_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/../tests/lsan-qt.supp")
  get_filename_component(KESTREL_LSAN_SUPPRESSIONS "${KESTREL_LSAN_SUPPRESSIONS}" ABSOLUTE)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp.in"
                 "${CMAKE_BINARY_DIR}/sanitizer_options.cpp" @ONLY)
  add_library(kestrel_sanitizer_options OBJECT "${CMAKE_BINARY_DIR}/sanitizer_options.cpp")
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:kestrel_sanitizer_options>")
endif()

if(KESTREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KESTREL_FUZZ needs clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT KESTREL_SANITIZE)
    message(FATAL_ERROR "KESTREL_FUZZ needs KESTREL_SANITIZE: a fuzzer without sanitizers misses most faults")
  endif()
endif()
