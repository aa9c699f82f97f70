#include "sim_test_support.h"

#include "device/volume.h"

#include <algorithm>
#include <sstream>

namespace simtest {

Bytes le16(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8)};
}

Bytes le32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

Sector sector(uint8_t group, uint8_t code, const std::vector<Field>& fields)
{
    Sector s{};
    s[0] = 0x5A;
    s[1] = group;
    s[2] = code;
    for (const Field& f : fields)
        std::copy(f.bytes.begin(), f.bytes.end(), s.begin() + f.offset);
    const uint16_t crc = crc16_sector(s.data());
    s[510] = uint8_t(crc >> 8);
    s[511] = uint8_t(crc);
    return s;
}

Sector bus_sector(uint8_t code, uint16_t address, const Bytes& payload)
{
    return sector(0x0E, code, {{4, le16(address)}, {8, le16(uint32_t(payload.size()))}, {12, payload}});
}

Bytes batch(const std::vector<Sector>& sectors)
{
    Bytes out;
    for (const Sector& s : sectors)
        out.insert(out.end(), s.begin(), s.end());
    return out;
}

std::string describe(const std::vector<BusCycle>& cycles)
{
    static const char* kinds[] = {"cpu", "ppu", "prg", "chr", "cfg"};
    std::ostringstream out;
    for (const BusCycle& c : cycles)
        out << kinds[c.kind] << std::hex << " $" << c.address << "=" << int(c.value)
            << (c.flash_we ? " we" : "") << "; ";
    return out.str();
}

uint8_t recorded_cpu_value(uint16_t address)
{
    return uint8_t(address ^ 0xC3);
}

uint8_t recorded_ppu_value(uint16_t address)
{
    return uint8_t(address ^ 0x3C);
}

void counting_key_source(uint8_t* out, size_t length)
{
    static uint8_t next = 0x10;
    for (size_t i = 0; i < length; ++i)
        out[i] = next++;
}

}  // namespace simtest
