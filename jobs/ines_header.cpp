#include "jobs/ines_header.h"

#include "jobs/job_types.h"

#include <cstring>

void fill_ines_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring)
{
    std::memset(header, 0, kInesHeaderSize);
    header[0] = 'N';
    header[1] = 'E';
    header[2] = 'S';
    header[3] = 0x1A;
    header[4] = static_cast<uint8_t>(prgSize / 16384);
    header[5] = static_cast<uint8_t>(chrSize / 8192);
    uint8_t flags6 = static_cast<uint8_t>((mapper & 0x0F) << 4);
    if (mirroring == static_cast<int>(Mirroring::Vertical))
        flags6 |= 0x01;
    if (mirroring == static_cast<int>(Mirroring::FourScreen))
        flags6 |= 0x08;
    header[6] = flags6;
    header[7] = static_cast<uint8_t>(mapper & 0xF0);
}

bool has_ines_signature(const uint8_t* bytes, int64_t length)
{
    return length >= 4 && bytes[0] == 'N' && bytes[1] == 'E' && bytes[2] == 'S' && bytes[3] == 0x1A;
}

bool is_nes2_header(const uint8_t* header)
{
    return (header[7] & 0x0C) == 0x08;
}

namespace {

// Old header writers put their name, "DiskDude!", in bytes 7-15, where
// iNES keeps the mapper's high nibble. Such a header names mapper 64 or more
// (68 with the "D") for a game of another one; its byte 7 means nothing.
bool has_dumper_text(const uint8_t* header)
{
    static const char kText[] = "DiskDude!";
    return std::memcmp(header + 7, kText, sizeof kText - 1) == 0;
}

}  // namespace

int ines_mapper(const uint8_t* header)
{
    if (!is_nes2_header(header) && has_dumper_text(header))
        return header[6] >> 4;
    const int mapper = (header[7] & 0xF0) | (header[6] >> 4);
    return is_nes2_header(header) ? mapper | (header[8] & 0x0F) << 8 : mapper;
}

int ines_submapper(const uint8_t* header)
{
    return is_nes2_header(header) ? header[8] >> 4 : 0;
}

bool read_ines_layout(const uint8_t* header, int64_t length, InesImageLayout& layout)
{
    if (length < kInesHeaderSize || !has_ines_signature(header, length))
        return false;
    int32_t prgUnits = header[4];
    int32_t chrUnits = header[5];
    if (is_nes2_header(header)) {
        const int prgHigh = header[9] & 0x0F;
        const int chrHigh = header[9] >> 4;
        if (prgHigh == 0x0F || chrHigh == 0x0F)
            return false;
        prgUnits |= prgHigh << 8;
        chrUnits |= chrHigh << 8;
    }
    if (prgUnits == 0)
        return false;
    layout.trainerSize = (header[6] & 0x04) ? 512 : 0;
    layout.prgSize = prgUnits * 16384;
    layout.chrSize = chrUnits * 8192;
    return true;
}

uint8_t nes2_size_shift(int32_t bytes)
{
    if (bytes <= 0)
        return 0;
    uint8_t shift = 1;
    while (shift < 15 && (int64_t{64} << shift) < bytes)
        ++shift;
    return shift;
}

void fill_nes2_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring,
                      const Nes2Extras& extras)
{
    constexpr int32_t kChrRam = 8192;
    fill_ines_header(header, prgSize, chrSize, mapper, mirroring);
    if (extras.battery)
        header[6] |= 0x02;
    header[7] |= 0x08;
    header[8] = static_cast<uint8_t>((extras.submapper & 0x0F) << 4 | ((mapper >> 8) & 0x0F));
    // Bits 8-11 of the PRG and CHR unit counts, for images past 255 units.
    header[9] = static_cast<uint8_t>(((chrSize / 8192) >> 8 & 0x0F) << 4 | ((prgSize / 16384) >> 8 & 0x0F));
    header[10] =
        static_cast<uint8_t>(nes2_size_shift(extras.prgNvramSize) << 4 | nes2_size_shift(extras.prgRamSize));
    header[11] = chrSize == 0 ? nes2_size_shift(kChrRam) : 0;
}
