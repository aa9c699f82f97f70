// How the device reads a 512-byte command sector: marker, CRC and the
// little-endian parameter fields.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sim {

constexpr size_t kSectorBytes = 512;
constexpr uint8_t kSectorMarker = 0x5A;

// CRC-16/XMODEM over bytes 0-509, marker included.
uint16_t sector_crc(const uint8_t* sector);

// Marker and CRC (stored high byte first at 510-511) both match.
bool sector_is_intact(const uint8_t* sector);

inline uint16_t read_le16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline uint32_t read_le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void write_le16(uint8_t* p, uint16_t value)
{
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace sim
