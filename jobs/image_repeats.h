// A dump asked for more than the cartridge holds reads the chips again from
// the start: the image then repeats itself. Said after the dump, since the
// user chose the size and the file is still a faithful read.
#pragma once

#include <cstdint>

// The shortest period of `length` bytes, found by halving while the two
// halves agree and the half is at least `smallest` bytes; `length` when the
// data does not repeat in halves.
int32_t repeat_period(const uint8_t* data, int32_t length, int32_t smallest);
