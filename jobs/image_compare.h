// Where two images of the same cartridge area disagree. A read that gives a
// different byte the second time is a bad contact, not a property of the
// cartridge, so only the place and the extent matter to the user.
#pragma once

#include <cstdint>

struct AreaDifference {
    int32_t first = -1;  // offsets within the area; -1 when the two agree
    int32_t last = -1;
    int32_t bytes = 0;

    bool any() const { return bytes != 0; }
};

// Compares `length` bytes of the two images.
AreaDifference compare_area(const uint8_t* a, const uint8_t* b, int32_t length);

// The same for three reads of one area: a byte differs when any two of them
// disagree.
AreaDifference compare_reads(const uint8_t* a, const uint8_t* b, const uint8_t* c, int32_t length);
