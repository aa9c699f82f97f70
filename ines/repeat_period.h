// A dump asked for more than the cartridge holds reads the chips again from
// the start, since a bank register ignores the address bits the board lacks:
// the image then repeats itself in halves.
#pragma once

#include <cstdint>

namespace ines {

// The shortest period of `length` bytes, found by halving while the two
// halves agree and the half is at least `smallest` bytes; `length` when the
// data does not repeat in halves.
int64_t repeat_period(const uint8_t* data, int64_t length, int64_t smallest);

}  // namespace ines
