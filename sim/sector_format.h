// How the device reads a 512-byte command sector: marker, CRC, the
// little-endian parameter fields, and the bytes each command leaves at 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

constexpr size_t kSectorBytes = 512;
constexpr uint8_t kSectorMarker = 0x5A;
constexpr size_t kCrcField = 510;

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

// The bytes of a known command's sector that carry something: fields and,
// where the sector has a length field, the payload it names. The host zeroes
// every sector before it fills it, so all other bytes from 3 to 509 are 0.
// Byte ranges are [from, to).
struct SectorLayout {
    struct Span {
        uint16_t from;
        uint16_t to;
    };
    Span spans[4];
    size_t count = 0;

    // "bytes 4-5, 8-9 and 12", for messages.
    std::string describe() const;
};

// False for a group and code the device does not know.
bool command_layout(const uint8_t* sector, SectorLayout& out);

// The first byte from 3 to 509 outside the layout that is not 0, or 0 when
// there is none (byte 0 is the marker, so 0 never names an unused byte).
size_t first_unused_nonzero(const uint8_t* sector, const SectorLayout& layout);

}  // namespace sim
