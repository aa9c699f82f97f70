// The job that a Squirrel machine works for, as the host hands it to the
// machine and the natives find it again.
#pragma once

#include "jobs/engine/job_state.h"

#include <squirrel.h>

// Makes `job` the job of `v` and of every coroutine it starts.
void attach_job(HSQUIRRELVM v, JobState& job);

// The job that a machine works for. A script's coroutines are machines of
// their own that share the opening machine's state, so the job is looked up
// there and not in the calling machine's foreign pointer, which only the
// opening machine carries.
JobState* script_job(HSQUIRRELVM v);
