// The native functions that a mapper script calls to reach the cartridge.
// Each one moves bytes between a cartridge bus and the running job's image
// buffer, at positions the job keeps (prgDone, chrDone), and reports misuse by
// raising a script error with a fixed text. The job is the machine's foreign
// pointer; scripts hand it back as their first argument, `d`.
#pragma once

#include "jobs/job_types.h"

#include <squirrel.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// What a native checks of its arguments before anything else, counting the
// script's arguments from 1 (d): fewer than `least` raises "argument number
// error"; then arguments 2 to integers + 1 (or, for a pair list, every
// whole pair after d, at most ten) that are not integers raise "argument
// type error".
struct NativeArguments {
    int least;
    int integers;
    bool pairs;
};

// A kind outside the four has no bit, and so no natives.
constexpr unsigned kind_bit(JobKind kind)
{
    const unsigned number = static_cast<unsigned>(kind);
    return number < 4 ? 1u << number : 0u;
}

// One row of the natives' table: script name, function, argument check,
// and the job kinds (kind_bit) that register it.
struct NativeRow {
    const char* name;
    SQFUNCTION function;
    NativeArguments arguments;
    unsigned kinds;
};

// The whole table, in registration order.
const NativeRow* native_table(size_t& count);

struct ScriptNative {
    const char* name;
    SQFUNCTION function;
};

// The natives that a job of this kind registers, in the table's order, each
// with its argument check; empty for a kind outside the four.
std::vector<ScriptNative> natives_for(JobKind kind);

// The device operation behind flash_configure. It is not one of the
// DeviceOps slots, so tests that record the device's side replace it here.
using ConfigureFlashFn = int32_t (*)(int value0, int value1, int value2, int value3);
extern ConfigureFlashFn configure_flash_op;
