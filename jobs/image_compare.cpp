#include "jobs/image_compare.h"

AreaDifference compare_area(const uint8_t* a, const uint8_t* b, int32_t length)
{
    return compare_reads(a, b, b, length);
}

AreaDifference compare_reads(const uint8_t* a, const uint8_t* b, const uint8_t* c, int32_t length)
{
    AreaDifference difference;
    for (int32_t i = 0; i < length; ++i) {
        if (a[i] == b[i] && b[i] == c[i])
            continue;
        if (difference.first < 0)
            difference.first = i;
        difference.last = i;
        ++difference.bytes;
    }
    return difference;
}
