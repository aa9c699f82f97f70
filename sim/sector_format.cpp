#include "sector_format.h"

namespace sim {

uint16_t sector_crc(const uint8_t* sector)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < kSectorBytes - 2; ++i) {
        crc ^= static_cast<uint16_t>(sector[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

bool sector_is_intact(const uint8_t* sector)
{
    if (sector[0] != kSectorMarker)
        return false;
    const uint16_t stored = static_cast<uint16_t>(sector[510] << 8 | sector[511]);
    return stored == sector_crc(sector);
}

}  // namespace sim
