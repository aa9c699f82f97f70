# Squirrel 3.1 stable and its standard library, built as static libraries from
# the sources that scripts/deps.sh unpacks into .cache/squirrel. Nothing of it
# is kept in the repository.
#
# Mapper scripts are written for 32-bit integers: a script that computes
# 0x7FFFFFFF + 1, shifts a value into bit 31 or compares a masked address must
# get what a 32-bit build gives, on every host. Squirrel's headers switch to
# 64-bit integers by themselves on LP64 and Win64 hosts, so the build works
# from a copy of the sources in the build tree in which:
#
#   - squirrel.h no longer turns on _SQ64 by itself (SQInteger is int);
#   - SQUSEDOUBLE is set, which makes an object's raw value 64 bits wide, so
#     that identity comparisons and hashing see whole 64-bit pointers rather
#     than their low halves (floats become doubles; mapper natives accept
#     integers only, so scripts never depend on float width);
#   - the one hash macro that casts a pointer through SQInteger goes through
#     size_t instead, and the one line of the SQUSEDOUBLE-without-_SQ64 code
#     path that calls an undefined type() uses sq_type();
#   - the VM's fast integer division raises "integer overflow" for the one
#     quotient that does not fit, INT_MIN / -1, as its general path already
#     does; a 32-bit machine would otherwise trap and end the program;
#   - shift counts are taken modulo 32, as the x86 machine does for a 32-bit
#     shift, so that 1 << 32 is 1 on every host instead of whatever the
#     compiler makes of a shift as wide as its operand;
#   - a function prototype keeps its literals, parameters and inner functions
#     (8-byte aligned objects) right behind its instructions in one block;
#     with a 4-byte SQInteger before them the instructions, and so all of
#     these, would start 4 bytes off, so the instructions are aligned as the
#     objects that follow them;
#   - -fwrapv makes the wrap-around of 32-bit arithmetic defined, as the
#     32-bit builds of the language have always behaved;
#   - a machine can be given an interrupt check (sq_setinterruptcheck), asked
#     before every instruction of it and of its coroutines; a true answer
#     raises the error "interrupted" there. A debug hook cannot do this: its
#     errors are dropped, and a loop written on one line (`while (true) {}`)
#     runs no line event at all. Without a check nothing changes.
#
# Each edit is checked: if the sources ever differ from what is expected, the
# configuration stops instead of building something else.
set(KESTREL_SQUIRREL_DIR "${CMAKE_SOURCE_DIR}/.cache/squirrel" CACHE PATH
    "Folder holding the Squirrel 3.1 sources (include/, squirrel/, sqstdlib/)")

if(NOT EXISTS "${KESTREL_SQUIRREL_DIR}/include/squirrel.h")
  message(FATAL_ERROR "Squirrel sources not found in ${KESTREL_SQUIRREL_DIR}; run scripts/deps.sh")
endif()

set(_sq32 "${CMAKE_BINARY_DIR}/squirrel32")

# The copy is refreshed file by file, and a file is only rewritten when its
# content changes, so that configuring again does not rebuild the library.
file(GLOB_RECURSE _sq_sources RELATIVE "${KESTREL_SQUIRREL_DIR}"
     "${KESTREL_SQUIRREL_DIR}/include/*" "${KESTREL_SQUIRREL_DIR}/squirrel/*"
     "${KESTREL_SQUIRREL_DIR}/sqstdlib/*")
set(_sq_edited include/squirrel.h squirrel/sqtable.h squirrel/sqvm.cpp squirrel/sqfuncproto.h
  squirrel/sqstate.h squirrel/sqstate.cpp squirrel/sqapi.cpp)
foreach(file ${_sq_sources})
  if(NOT file IN_LIST _sq_edited)
    configure_file("${KESTREL_SQUIRREL_DIR}/${file}" "${_sq32}/${file}" COPYONLY)
  endif()
endforeach()

# Applies the edits to one file; each must find exactly the text it expects.
function(_kestrel_squirrel_edited file)
  file(READ "${KESTREL_SQUIRREL_DIR}/${file}" text)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 1 ${last} 2)
    math(EXPR j "${i} + 1")
    set(from "${ARGV${i}}")
    set(to "${ARGV${j}}")
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "Squirrel sources are not the expected 3.1 stable: ${file} lacks\n${from}")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
  endforeach()
  set(old "")
  if(EXISTS "${_sq32}/${file}")
    file(READ "${_sq32}/${file}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${_sq32}/${file}" "${text}")
  endif()
endfunction()

_kestrel_squirrel_edited(include/squirrel.h
  "#if (defined(_WIN64) || defined(_LP64))\n#ifndef _SQ64\n#define _SQ64\n#endif\n#endif"
  "/* Kestrel: 32-bit script integers on every host (cmake/Squirrel.cmake). */"
  "SQUIRREL_API void sq_setnativedebughook(HSQUIRRELVM v,SQDEBUGHOOK hook);"
  "SQUIRREL_API void sq_setnativedebughook(HSQUIRRELVM v,SQDEBUGHOOK hook);\n/* Kestrel: see cmake/Squirrel.cmake. */\ntypedef SQBool (*SQINTERRUPTCHECK)(HSQUIRRELVM);\nSQUIRREL_API void sq_setinterruptcheck(HSQUIRRELVM v,SQINTERRUPTCHECK check);")
_kestrel_squirrel_edited(squirrel/sqstate.h
  "    SQRELEASEHOOK _releasehook;"
  "    SQRELEASEHOOK _releasehook;\n    SQINTERRUPTCHECK _interruptcheck;")
_kestrel_squirrel_edited(squirrel/sqstate.cpp
  "    _releasehook = NULL;\n}"
  "    _releasehook = NULL;\n    _interruptcheck = NULL;\n}")
_kestrel_squirrel_edited(squirrel/sqapi.cpp
  "void sq_setdebughook(HSQUIRRELVM v)"
  "void sq_setinterruptcheck(HSQUIRRELVM v,SQINTERRUPTCHECK check)\n{\n    _ss(v)->_interruptcheck = check;\n}\n\nvoid sq_setdebughook(HSQUIRRELVM v)")
_kestrel_squirrel_edited(squirrel/sqtable.h
  "#define hashptr(p)  ((SQHash)(((SQInteger)p) >> 3))"
  "#define hashptr(p)  ((SQHash)(((size_t)(p)) >> 3))")
_kestrel_squirrel_edited(squirrel/sqfuncproto.h
  "    SQInteger _ninstructions;\n    SQInstruction _instructions[1];"
  "    SQInteger _ninstructions;\n    alignas(SQObjectPtr) SQInstruction _instructions[1];")
_kestrel_squirrel_edited(squirrel/sqvm.cpp
  "|| (((type(o) != OT_FLOAT)"
  "|| (((sq_type(o) != OT_FLOAT)"
  "case OT_INTEGER: { SQInteger i2 = _integer(o2); if(i2 == 0) { Raise_Error(err); SQ_THROW(); } trg"
  "case OT_INTEGER: { SQInteger i2 = _integer(o2); if(i2 == 0) { Raise_Error(err); SQ_THROW(); } if(i2 == -1 && _integer(o1) == INT_MIN) { Raise_Error(_SC(\"integer overflow\")); SQ_THROW(); } trg"
  "case BW_SHIFTL: res = i1 << i2; break;"
  "case BW_SHIFTL: res = i1 << (i2 & 31); break;"
  "case BW_SHIFTR: res = i1 >> i2; break;"
  "case BW_SHIFTR: res = i1 >> (i2 & 31); break;"
  "case BW_USHIFTR:res = (SQInteger)(*((SQUnsignedInteger*)&i1) >> i2); break;"
  "case BW_USHIFTR:res = (SQInteger)(*((SQUnsignedInteger*)&i1) >> (i2 & 31)); break;"
  "            const SQInstruction &_i_ = *ci->_ip++;"
  "            if(_ss(this)->_interruptcheck && _ss(this)->_interruptcheck(this)) { Raise_Error(_SC(\"interrupted\")); SQ_THROW(); }\n            const SQInstruction &_i_ = *ci->_ip++;")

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
