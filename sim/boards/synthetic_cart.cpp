#include "synthetic_cart.h"

#include "ines/ines_header.h"

#include <algorithm>

namespace sim {

namespace {

constexpr size_t kBlock = 256;
constexpr size_t kPrgUnit = 16 * 1024;
constexpr size_t kChrUnit = 8 * 1024;
constexpr size_t kLastBank = 8 * 1024;

// splitmix64: cheap, well mixed, and the same on every platform.
uint64_t mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void fill_block(uint8_t* block, bool chr, uint32_t number, uint16_t seed)
{
    const uint8_t signature[8] = {'k',
                                  static_cast<uint8_t>(chr ? 'C' : 'P'),
                                  static_cast<uint8_t>(number),
                                  static_cast<uint8_t>(number >> 8),
                                  static_cast<uint8_t>(number >> 16),
                                  static_cast<uint8_t>(seed),
                                  static_cast<uint8_t>(seed >> 8),
                                  0xFF};
    std::copy(signature, signature + 8, block);
    uint64_t state = (uint64_t{seed} << 40) ^ (uint64_t{chr} << 32) ^ number;
    for (size_t i = 8; i < kBlock; i += 8) {
        state = mix(state);
        for (size_t j = 0; j < 8; ++j)
            block[i + j] = static_cast<uint8_t>(state >> (8 * j));
    }
}

void fill_area(uint8_t* area, size_t bytes, bool chr, uint16_t seed)
{
    for (size_t offset = 0; offset < bytes; offset += kBlock)
        fill_block(area + offset, chr, static_cast<uint32_t>(offset / kBlock), seed);
}

void put_word(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

// A reset routine that sets up the stack and idles, and an RTI for NMI and
// IRQ, after the signature of the bank's first block.
void make_bank_bootable(uint8_t* bank)
{
    const uint8_t reset[] = {0x78, 0xD8, 0xA2, 0xFF,
                             0x9A, 0x4C, 0x15, 0xE0};  // SEI CLD LDX #$FF TXS JMP $E015
    std::copy(reset, reset + sizeof reset, bank + 0x10);
    bank[0x20] = 0x40;                       // RTI
    put_word(bank + kLastBank - 6, 0xE020);  // NMI
    put_word(bank + kLastBank - 4, 0xE010);  // reset
    put_word(bank + kLastBank - 2, 0xE020);  // IRQ
}

ines::Mirroring header_mirroring(CartImage::Mirroring mirroring)
{
    switch (mirroring) {
    case CartImage::Mirroring::Vertical:
        return ines::Mirroring::Vertical;
    case CartImage::Mirroring::FourScreen:
        return ines::Mirroring::FourScreen;
    case CartImage::Mirroring::Horizontal:
        break;
    }
    return ines::Mirroring::Horizontal;
}

}  // namespace

namespace {

// What the simulator loads (load_cart.cpp), and the largest multicarts hold.
constexpr size_t kLargestArea = size_t{32} << 20;

}  // namespace

bool check_synthetic_cart_spec(const SyntheticCartSpec& spec, std::string& error)
{
    if (spec.mapper < 0 || spec.mapper > 4095) {
        error = "the mapper number must be 0-4095";
        return false;
    }
    uint8_t exponent = 0;
    const bool prg_fits = spec.prg_bytes % kPrgUnit == 0 ||
                          (spec.prg_bytes % kLastBank == 0 && ines::exponent_form(int64_t(spec.prg_bytes), exponent));
    if (spec.prg_bytes == 0 || !prg_fits || spec.prg_bytes > kLargestArea) {
        error = "the PRG size must be a multiple of 16 KiB from 16 KiB to 32 MiB, or 8 KiB times 1, 3, 5 or 7";
        return false;
    }
    if (spec.chr_bytes % kChrUnit != 0 || spec.chr_bytes > kLargestArea) {
        error = "the CHR size must be a multiple of 8 KiB up to 32 MiB";
        return false;
    }
    return true;
}

std::vector<uint8_t> make_synthetic_cart(const SyntheticCartSpec& spec)
{
    std::string error;
    if (!check_synthetic_cart_spec(spec, error))
        return {};
    std::vector<uint8_t> file(16 + spec.prg_bytes + spec.chr_bytes, 0);
    ines::write_ines_header(file.data(), int64_t(spec.prg_bytes), int64_t(spec.chr_bytes), spec.mapper,
                            header_mirroring(spec.mirroring));
    if (spec.battery)
        file[6] |= 0x02;
    // Mappers past 255 and sizes past 255 units exist only in the NES 2.0
    // layout: mapper bits 8-11 in byte 8, the sizes' high nibbles in byte 9.
    const size_t prg_units = spec.prg_bytes / kPrgUnit;
    const size_t chr_units = spec.chr_bytes / kChrUnit;
    if (spec.mapper > 255 || prg_units > 255 || chr_units > 255) {
        file[7] |= 0x08;
        file[8] = static_cast<uint8_t>(spec.mapper >> 8);
        file[9] = static_cast<uint8_t>((chr_units >> 8) << 4 | (prg_units >> 8));
    }
    // A PRG that is no whole number of 16 KiB units (the 8 KiB of the first
    // NROM games) exists only in NES 2.0's exponent form.
    uint8_t exponent = 0;
    if (spec.prg_bytes % kPrgUnit != 0 && ines::exponent_form(int64_t(spec.prg_bytes), exponent)) {
        file[7] |= 0x08;
        file[8] = static_cast<uint8_t>(spec.mapper >> 8);
        file[4] = exponent;
        file[9] = static_cast<uint8_t>((file[9] & 0xF0) | 0x0F);
    }
    uint8_t* prg = file.data() + 16;
    fill_area(prg, spec.prg_bytes, false, spec.seed);
    fill_area(prg + spec.prg_bytes, spec.chr_bytes, true, spec.seed);
    make_bank_bootable(prg + spec.prg_bytes - kLastBank);
    return file;
}

bool read_block_signature(const uint8_t* bytes, BlockSignature& out)
{
    if (bytes[0] != 'k' || (bytes[1] != 'P' && bytes[1] != 'C') || bytes[7] != 0xFF)
        return false;
    out.chr = bytes[1] == 'C';
    out.block = bytes[2] | (uint32_t{bytes[3]} << 8) | (uint32_t{bytes[4]} << 16);
    out.seed = static_cast<uint16_t>(bytes[5] | (bytes[6] << 8));
    return true;
}

}  // namespace sim
