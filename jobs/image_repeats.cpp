#include "jobs/image_repeats.h"

#include <cstring>

int32_t repeat_period(const uint8_t* data, int32_t length, int32_t smallest)
{
    int32_t period = length;
    // Each step compares only the first copy's halves: the copies after it
    // already equal it.
    while (period % 2 == 0 && period / 2 >= smallest &&
           std::memcmp(data, data + period / 2, static_cast<size_t>(period / 2)) == 0)
        period /= 2;
    return period;
}
