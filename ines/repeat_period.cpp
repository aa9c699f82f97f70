#include "ines/repeat_period.h"

#include <cstring>

namespace ines {

int64_t repeat_period(const uint8_t* data, int64_t length, int64_t smallest)
{
    int64_t period = length;
    // Each step compares only the first copy's halves: the copies after it
    // already equal it.
    while (period % 2 == 0 && period / 2 >= smallest &&
           std::memcmp(data, data + period / 2, static_cast<size_t>(period / 2)) == 0)
        period /= 2;
    return period;
}

}  // namespace ines
