// Runs the mapper script of one job: a fresh Squirrel machine per job, the
// natives of the job's kind, the script's top level once, then its entry
// points in a fixed order, each framed by a start and a finish line.
#pragma once

#include "jobs/engine/job_state.h"
#include "jobs/engine/script_job.h"

#include <squirrel.h>

// The whole script part of a job. True when every dump, flash or RAM entry
// point returned without an error; false after a script that does not load,
// a failed entry point, a kind outside the four or a cancelled erase wait.
bool run_job_script(JobState& job);

// The steps of run_job_script, for tests that drive a machine themselves.
HSQUIRRELVM open_script_vm(JobState& job);
void register_native(HSQUIRRELVM v, const SQChar* name, SQFUNCTION function);
bool run_script_steps(HSQUIRRELVM v, JobState& job);
// Calls the root table's function `name` with d and the values; negative when
// it is missing or raised an error that the script did not catch.
SQInteger call_entry(HSQUIRRELVM v, const SQChar* name, JobState& job, int count,
                     const SQInteger* values);
void close_script_vm(HSQUIRRELVM v);

// How long the erase wait sleeps between two looks at the chip. A cancel
// cuts the sleep short; the chip's status is then read at once.
constexpr int kEraseWaitIntervalMs = 1000;
