// A ROM smaller than the space its board decodes appears at every mirror of
// that space: the board's unused address lines are simply not connected. A
// rewritable board's chip has all of them, so an image smaller than the chip
// must be written as often as it fits, or the banks that the board fixes to
// the chip's end (and the CPU vectors in them) would be erased flash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Replaces the `size` bytes at `start` of `image` with as many copies of
// them as fill `fill` bytes; what followed the area follows the copies.
// False (the image untouched) unless `size` divides `fill` and the area lies
// inside the image.
bool repeat_area(std::vector<uint8_t>& image, size_t start, size_t size, size_t fill);
