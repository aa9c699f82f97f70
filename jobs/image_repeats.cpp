#include "jobs/image_repeats.h"

#include "ines/repeat_period.h"

int32_t repeat_period(const uint8_t* data, int32_t length, int32_t smallest)
{
    return static_cast<int32_t>(ines::repeat_period(data, length, smallest));
}
