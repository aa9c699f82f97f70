#include "ines/ines_header.h"

#include <cstring>

namespace ines {

namespace {

bool has_dumper_text(const uint8_t* header)
{
    static const char kText[] = "DiskDude!";
    return std::memcmp(header + 7, kText, sizeof kText - 1) == 0;
}

bool high_nibble_trusted(const uint8_t* header, MapperHighNibble policy)
{
    switch (policy) {
    case MapperHighNibble::Always:
        return true;
    case MapperHighNibble::UnlessDumperText:
        return is_nes2(header) || !has_dumper_text(header);
    case MapperHighNibble::OnlyInKnownLayout: {
        const bool tailClear = header[12] == 0 && header[13] == 0 && header[14] == 0 && header[15] == 0;
        const uint8_t layout = header[7] & 0x0C;
        return layout == 0x08 || (layout == 0x00 && tailClear);
    }
    }
    return true;
}

// iNES counts in units; NES 2.0 adds a high nibble from byte 9, whose value
// 0xF turns the low byte into EEEEEEMM: 2^E * (2M + 1) bytes.
RomArea rom_area(uint8_t low, int highNibble, bool nes2, int64_t unit)
{
    RomArea area;
    if (!nes2) {
        area.bytes = low * unit;
        return area;
    }
    if (highNibble != 0x0F) {
        area.bytes = (int64_t{highNibble} << 8 | low) * unit;
        return area;
    }
    area.exponentForm = true;
    const int exponent = low >> 2;
    area.bytes = exponent > kLargestExponent ? -1 : (int64_t{1} << exponent) * ((low & 3) * 2 + 1);
    return area;
}

int32_t shift_bytes(int shift)
{
    return shift == 0 ? 0 : int32_t{64} << shift;
}

uint8_t unit_count(int64_t size, int64_t unit)
{
    return static_cast<uint8_t>(size / unit);
}

bool whole_units(int64_t size, int64_t unit)
{
    return size % unit == 0;
}


}  // namespace

bool has_signature(const uint8_t* bytes, int64_t length)
{
    return length >= 4 && bytes[0] == 'N' && bytes[1] == 'E' && bytes[2] == 'S' && bytes[3] == 0x1A;
}

bool is_nes2(const uint8_t* header)
{
    return (header[7] & 0x0C) == 0x08;
}

int mapper_of(const uint8_t* header, MapperHighNibble highNibble)
{
    int mapper = header[6] >> 4;
    if (high_nibble_trusted(header, highNibble))
        mapper |= header[7] & 0xF0;
    if (is_nes2(header))
        mapper |= (header[8] & 0x0F) << 8;
    return mapper;
}

int submapper_of(const uint8_t* header)
{
    return is_nes2(header) ? header[8] >> 4 : 0;
}

RamSizes ram_sizes(const uint8_t* header)
{
    RamSizes ram;
    if (!is_nes2(header))
        return ram;
    ram.prgRam = shift_bytes(header[10] & 0x0F);
    ram.prgNvram = shift_bytes(header[10] >> 4);
    ram.chrRam = shift_bytes(header[11] & 0x0F);
    ram.chrNvram = shift_bytes(header[11] >> 4);
    return ram;
}

Mirroring mirroring_of(uint8_t flags6)
{
    if (flags6 & 0x08)
        return Mirroring::FourScreen;
    return (flags6 & 0x01) ? Mirroring::Vertical : Mirroring::Horizontal;
}

HeaderFault read_header(const uint8_t* bytes, int64_t length, const ReadPolicy& policy, Header& header)
{
    if (length < kHeaderSize || !has_signature(bytes, length))
        return HeaderFault::NotInes;
    Header read;
    read.nes2 = is_nes2(bytes);
    read.mapper = mapper_of(bytes, policy.highNibble);
    read.submapper = submapper_of(bytes);
    read.prg = rom_area(bytes[4], bytes[9] & 0x0F, read.nes2, kPrgUnit);
    read.chr = rom_area(bytes[5], bytes[9] >> 4, read.nes2, kChrUnit);
    read.trainerSize = (bytes[6] & 0x04) ? kTrainerSize : 0;
    read.battery = (bytes[6] & 0x02) != 0;
    read.ram = ram_sizes(bytes);
    read.mirroring = mirroring_of(bytes[6]);
    read.flags6 = bytes[6];
    header = read;
    if ((read.prg.exponentForm || read.chr.exponentForm) && policy.exponentSizes == ExponentSizes::Refuse)
        return HeaderFault::ExponentSize;
    if (read.prg.pastLargestExponent() || read.chr.pastLargestExponent())
        return HeaderFault::PastLargestSize;
    if (read.prg.bytes == 0)
        return HeaderFault::NoPrg;
    return HeaderFault::None;
}

void write_ines_header(uint8_t* header, int64_t prgSize, int64_t chrSize, int mapper, Mirroring mirroring)
{
    std::memset(header, 0, kHeaderSize);
    header[0] = 'N';
    header[1] = 'E';
    header[2] = 'S';
    header[3] = 0x1A;
    header[4] = unit_count(prgSize, kPrgUnit);
    header[5] = unit_count(chrSize, kChrUnit);
    uint8_t flags6 = static_cast<uint8_t>((mapper & 0x0F) << 4);
    if (mirroring == Mirroring::Vertical)
        flags6 |= 0x01;
    if (mirroring == Mirroring::FourScreen)
        flags6 |= 0x08;
    header[6] = flags6;
    header[7] = static_cast<uint8_t>(mapper & 0xF0);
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

void write_nes2_header(uint8_t* header, int64_t prgSize, int64_t chrSize, int mapper, Mirroring mirroring,
                       const Nes2Extras& extras)
{
    constexpr int32_t kChrRam = 8192;
    write_ines_header(header, prgSize, chrSize, mapper, mirroring);
    if (extras.battery)
        header[6] |= 0x02;
    header[7] |= 0x08;
    header[8] = static_cast<uint8_t>((extras.submapper & 0x0F) << 4 | ((mapper >> 8) & 0x0F));
    uint8_t prgHigh = static_cast<uint8_t>((prgSize / kPrgUnit) >> 8 & 0x0F);
    uint8_t chrHigh = static_cast<uint8_t>((chrSize / kChrUnit) >> 8 & 0x0F);
    // A ROM smaller than one unit, or not a whole number of them (the 8 KiB
    // PRG of the first NROM games), is given in the exponent form.
    uint8_t exponent = 0;
    if (!whole_units(prgSize, kPrgUnit) && exponent_form(prgSize, exponent)) {
        header[4] = exponent;
        prgHigh = 0x0F;
    }
    if (!whole_units(chrSize, kChrUnit) && exponent_form(chrSize, exponent)) {
        header[5] = exponent;
        chrHigh = 0x0F;
    }
    header[9] = static_cast<uint8_t>(chrHigh << 4 | prgHigh);
    header[10] =
        static_cast<uint8_t>(nes2_size_shift(extras.prgNvramSize) << 4 | nes2_size_shift(extras.prgRamSize));
    header[11] = chrSize == 0 ? nes2_size_shift(kChrRam) : 0;
}

bool exponent_form(int64_t size, uint8_t& byte)
{
    if (size <= 0)
        return false;
    int exponent = 0;
    while (size % 2 == 0) {
        size /= 2;
        ++exponent;
    }
    if (size > 7 || exponent > 63)
        return false;
    byte = static_cast<uint8_t>(exponent << 2 | (size - 1) / 2);
    return true;
}

}  // namespace ines
