#include "jobs/engine/script_job.h"

void attach_job(HSQUIRRELVM v, JobState& job)
{
    sq_setforeignptr(v, &job);
    sq_setsharedforeignptr(v, &job);
}

JobState* script_job(HSQUIRRELVM v)
{
    return static_cast<JobState*>(sq_getsharedforeignptr(v));
}
