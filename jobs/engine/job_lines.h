// Helpers for the lines the job engine writes in the job thread's name.
#pragma once

#include "jobs/engine/job_report.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The job's own lines are translated as the job thread's.
inline JobText jobText(const char* text, std::vector<std::string> args = {})
{
    return translatable("FamicomThread", text, std::move(args));
}

// A byte as the job's lines write it: 0x0F.
inline std::string hexByte(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}
