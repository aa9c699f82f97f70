// The PRG layout that the VRC2/VRC4 and the Irem G-101 and H3001 share: two
// 8 KiB banks chosen by registers and the last two of the ROM fixed. The
// first chosen bank sits at $8000, or, swapped, at $C000 with the
// second-last bank at $8000 in its place.
#pragma once

#include <cstdint>

inline uint32_t swappable_prg_offset(uint16_t addr, uint64_t prg_bytes, uint32_t first, uint32_t second,
                                     bool swapped)
{
    const uint32_t last = static_cast<uint32_t>(prg_bytes / 0x2000 - 1);
    uint32_t bank = last;
    switch ((addr >> 13) & 3) {
    case 0:
        bank = swapped ? last - 1 : first;
        break;
    case 1:
        bank = second;
        break;
    case 2:
        bank = swapped ? first : last - 1;
        break;
    default:
        break;
    }
    return bank * 0x2000u + (addr & 0x1FFF);
}
