// A line of the job engine as the user reads it: translated in its context,
// its %1, %2, ... filled in.
#pragma once

#include "jobs/engine/job_report.h"

#include <QString>

QString job_text(const JobText& text);
