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
#   - a thread can be given a memory budget for the machines it runs
#     (sq_setthreadmemorylimit): the allocator counts what they hold (each
#     free and realloc carries its size), and while they hold more than the
#     budget every instruction raises SQ_OUT_OF_SCRIPT_MEMORY, so a script
#     that allocates without end is stopped where it is instead of taking the
#     whole machine's memory until an allocation fails and Squirrel, which
#     never checks for that, crashes. An allocation is never refused, so no
#     object is left half built.
#   - array(n) and array.resize(n), the one way a single allocation takes a
#     size of the script's choosing, raise SQ_OUT_OF_SCRIPT_MEMORY when the
#     array would not fit in the budget, and a negative size is refused as
#     resize already does (array(-1) asked for the largest block there is);
#   - a machine nests at most SQ_MAX_CALL_DEPTH calls: one more raises
#     SQ_CALLS_TOO_DEEP. Script calls do not nest on the C stack, so endless
#     recursion would otherwise grow the machine's own stacks until the
#     memory ran out;
#   - the compiler nests at most SQ_MAX_SOURCE_NESTING statements and
#     expressions, since it follows the source's nesting on the C stack;
#   - an object whose last reference goes is released by a loop instead of
#     a recursion: a release that comes while another one runs waits in a
#     list until the outer one has ended. A chain of arrays or tables as
#     long as the memory budget allows (a million links) would otherwise be
#     released one C frame per link and overflow the thread's stack.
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
  squirrel/sqstate.h squirrel/sqstate.cpp squirrel/sqapi.cpp squirrel/sqmem.cpp squirrel/sqbaselib.cpp
  squirrel/sqcompiler.cpp squirrel/sqobject.h squirrel/sqobject.cpp)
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
  "SQUIRREL_API void sq_setnativedebughook(HSQUIRRELVM v,SQDEBUGHOOK hook);\n/* Kestrel: see cmake/Squirrel.cmake. */\ntypedef SQBool (*SQINTERRUPTCHECK)(HSQUIRRELVM);\nSQUIRREL_API void sq_setinterruptcheck(HSQUIRRELVM v,SQINTERRUPTCHECK check);\n#define SQ_OUT_OF_SCRIPT_MEMORY \"the script holds more memory than its budget\"\n#define SQ_CALLS_TOO_DEEP \"calls nested too deeply\"\n#define SQ_MAX_CALL_DEPTH 10000\n#define SQ_MAX_SOURCE_NESTING 1000\nSQUIRREL_API void sq_setthreadmemorylimit(SQUnsignedInteger bytes);\nSQUIRREL_API SQUnsignedInteger sq_threadmemoryinuse(void);\nSQUIRREL_API SQBool sq_threadmemoryexceeded(void);\nSQUIRREL_API SQBool sq_threadmemoryfits(SQUnsignedInteger bytes);")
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
  "            if(_ss(this)->_interruptcheck && _ss(this)->_interruptcheck(this)) { Raise_Error(_SC(\"interrupted\")); SQ_THROW(); }\n            if(sq_threadmemoryexceeded()) { Raise_Error(_SC(SQ_OUT_OF_SCRIPT_MEMORY)); SQ_THROW(); }\n            const SQInstruction &_i_ = *ci->_ip++;"
  "    if(!EnterFrame(stackbase, newtop, tailcall)) return false;"
  "    if(!tailcall && _callsstacksize >= SQ_MAX_CALL_DEPTH) { Raise_Error(_SC(SQ_CALLS_TOO_DEEP)); return false; }\n    if(!EnterFrame(stackbase, newtop, tailcall)) return false;")
_kestrel_squirrel_edited(squirrel/sqmem.cpp
  "void *sq_vm_malloc(SQUnsignedInteger size){ return malloc(size); }\n\nvoid *sq_vm_realloc(void *p, SQUnsignedInteger SQ_UNUSED_ARG(oldsize), SQUnsignedInteger size){ return realloc(p, size); }\n\nvoid sq_vm_free(void *p, SQUnsignedInteger SQ_UNUSED_ARG(size)){ free(p); }"
  "/* Kestrel: a memory budget per thread (cmake/Squirrel.cmake). */\nstatic thread_local SQUnsignedInteger kestrel_in_use = 0;\nstatic thread_local SQUnsignedInteger kestrel_limit = 0;\nvoid sq_setthreadmemorylimit(SQUnsignedInteger bytes){ kestrel_limit = bytes; }\nSQUnsignedInteger sq_threadmemoryinuse(void){ return kestrel_in_use; }\nSQBool sq_threadmemoryexceeded(void){ return kestrel_limit != 0 && kestrel_in_use > kestrel_limit; }\nSQBool sq_threadmemoryfits(SQUnsignedInteger bytes){ return kestrel_limit == 0 || (kestrel_in_use <= kestrel_limit && bytes <= kestrel_limit - kestrel_in_use); }\n\nvoid *sq_vm_malloc(SQUnsignedInteger size){ void *p = malloc(size); if(p) kestrel_in_use += size; return p; }\n\nvoid *sq_vm_realloc(void *p, SQUnsignedInteger oldsize, SQUnsignedInteger size){ void *q = realloc(p, size); if(q || size == 0) { kestrel_in_use -= oldsize; kestrel_in_use += size; } return q; }\n\nvoid sq_vm_free(void *p, SQUnsignedInteger size){ if(p) kestrel_in_use -= size; free(p); }")
_kestrel_squirrel_edited(squirrel/sqcompiler.cpp
  "class SQCompiler\n{\npublic:\n"
  "class SQCompiler\n{\n    /* Kestrel: see cmake/Squirrel.cmake. */\n    struct Nesting {\n        SQCompiler *_c;\n        Nesting(SQCompiler *c) : _c(c) { if(++_c->_nesting > SQ_MAX_SOURCE_NESTING) _c->Error(_SC(\"statements or expressions nested too deeply\")); }\n        ~Nesting() { --_c->_nesting; }\n    };\npublic:\n"
  "        _debugline = 1;\n"
  "        _debugline = 1;\n        _nesting = 0;\n"
  "    SQInteger _debugline;\n"
  "    SQInteger _debugline;\n    SQInteger _nesting;\n"
  "    void Statement(bool closeframe = true)\n    {\n"
  "    void Statement(bool closeframe = true)\n    {\n        Nesting nesting(this);\n"
  "    void Expression()\n    {\n"
  "    void Expression()\n    {\n        Nesting nesting(this);\n"
  "    SQInteger Factor()\n    {\n"
  "    SQInteger Factor()\n    {\n        Nesting nesting(this);\n")
_kestrel_squirrel_edited(squirrel/sqobject.h
  "    virtual void Release()=0;\n\n};"
  "    virtual void Release()=0;\n\n};\n\n/* Kestrel: see cmake/Squirrel.cmake. */\nvoid sq_releaseinturn(SQRefCounted *r);"
  "            unval.pRefCounted->Release();   \\"
  "            sq_releaseinturn(unval.pRefCounted);   \\"
  "            (obj)->Release(); \\"
  "            sq_releaseinturn(obj); \\")
_kestrel_squirrel_edited(squirrel/sqobject.cpp
  "SQRefCounted::~SQRefCounted()"
  "/* Kestrel: see cmake/Squirrel.cmake. */\nvoid sq_releaseinturn(SQRefCounted *r)\n{\n    static thread_local std::vector<SQRefCounted *> waiting;\n    static thread_local bool releasing = false;\n    if(releasing) { waiting.push_back(r); return; }\n    releasing = true;\n    r->Release();\n    while(!waiting.empty()) { SQRefCounted *next = waiting.back(); waiting.pop_back(); next->Release(); }\n    releasing = false;\n}\n\nSQRefCounted::~SQRefCounted()"
  "#include \"sqclosure.h\""
  "#include \"sqclosure.h\"\n#include <vector>")
_kestrel_squirrel_edited(squirrel/sqbaselib.cpp
  "    SQObject &size = stack_get(v,2);\n    if(sq_gettop(v) > 2) {"
  "    SQObject &size = stack_get(v,2);\n    if(tointeger(size) < 0) return sq_throwerror(v, _SC(\"negative size\"));\n    if((unsigned long long)tointeger(size) * sizeof(SQObjectPtr) > 0xFFFFFFFFull || !sq_threadmemoryfits((SQUnsignedInteger)tointeger(size) * sizeof(SQObjectPtr))) return sq_throwerror(v, _SC(SQ_OUT_OF_SCRIPT_MEMORY));\n    if(sq_gettop(v) > 2) {"
  "        if(sq_gettop(v) > 2)\n            fill = stack_get(v, 3);\n        _array(o)->Resize(sz,fill);"
  "        if(sz > _array(o)->Size() && ((unsigned long long)sz * sizeof(SQObjectPtr) > 0xFFFFFFFFull || !sq_threadmemoryfits((SQUnsignedInteger)(sz - _array(o)->Size()) * sizeof(SQObjectPtr))))\n          return sq_throwerror(v, _SC(SQ_OUT_OF_SCRIPT_MEMORY));\n        if(sq_gettop(v) > 2)\n            fill = stack_get(v, 3);\n        _array(o)->Resize(sz,fill);")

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
