// Blocks with a chosen CRC-32. A table row can only be reached through a block
// whose checksum is its key, and for the rows of the built-in table we have
// no cartridge to read: four bytes at the end of a block can steer its CRC-32
// to any value, so the tests make such blocks instead.
#pragma once

#include "catalog/crc32.h"

#include <array>
#include <cstdint>
#include <vector>

namespace crc_forge {

inline std::array<std::uint32_t, 256> table()
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t v = i;
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 1) ? (v >> 1) ^ 0xEDB88320u : v >> 1;
        t[i] = v;
    }
    return t;
}

// Each table entry has a distinct top byte, so the register before a step
// follows from the register after it, but for the byte fed in; running four
// steps backwards from the target and meeting the prefix's register gives
// those four bytes.
inline std::vector<std::uint8_t> blockWithCrc(std::uint32_t target, std::size_t size = 8192,
                                              std::uint8_t fill = 0xCC)
{
    const auto t = table();
    std::array<std::uint8_t, 256> indexOfTop{};
    for (int i = 0; i < 256; ++i)
        indexOfTop[t[i] >> 24] = static_cast<std::uint8_t>(i);

    std::vector<std::uint8_t> block(size, fill);
    const std::uint32_t prefix = crc32(block.data(), static_cast<std::int64_t>(size - 4)) ^ 0xFFFFFFFFu;
    std::uint32_t reg = target ^ 0xFFFFFFFFu;
    for (int step = 0; step < 4; ++step) {
        const std::uint8_t index = indexOfTop[reg >> 24];
        reg = ((reg ^ t[index]) << 8) | index;
    }
    reg ^= prefix;
    for (int k = 0; k < 4; ++k)
        block[size - 4 + k] = static_cast<std::uint8_t>(reg >> (8 * k));
    return block;
}

}  // namespace crc_forge
