// Runs the mapper script of one job: a fresh Squirrel machine per job, the
// natives of the job's kind, the script's top level once, then its entry
// points in a fixed order, each framed by a start and a finish line.
#pragma once

#include <squirrel.h>

class FamicomThread;

// The whole script part of a job. True when every dump, flash or RAM entry
// point returned without an error; false after a script that does not load,
// a failed entry point, a kind outside the four or a cancelled erase wait.
bool run_job_script(FamicomThread& job);

// The job that a machine works for. A script's coroutines are machines of
// their own that share the opening machine's state, so the job is looked up
// there and not in the calling machine's foreign pointer, which only the
// opening machine carries.
FamicomThread* script_job(HSQUIRRELVM v);

// The steps of run_job_script, for tests that drive a machine themselves.
HSQUIRRELVM open_script_vm(FamicomThread& job);
void register_native(HSQUIRRELVM v, const SQChar* name, SQFUNCTION function);
bool run_script_steps(HSQUIRRELVM v, FamicomThread& job);
// Calls the root table's function `name` with d and the values; negative when
// it is missing or raised an error that the script did not catch.
SQInteger call_entry(HSQUIRRELVM v, const SQChar* name, FamicomThread& job, int count,
                     const SQInteger* values);
void close_script_vm(HSQUIRRELVM v);

// How long the erase wait sleeps between two looks at the chip. A cancel
// cuts the sleep short; the chip's status is then read at once.
constexpr int kEraseWaitIntervalMs = 1000;
