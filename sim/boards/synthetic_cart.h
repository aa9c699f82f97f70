// Synthetic cartridge images for the simulator and its tests.
//
// Every 256-byte block of PRG and CHR starts with an 8-byte signature that
// says which block of which area it is, so a dump compared byte for byte (or
// a single window read) shows exactly which bank a board put where:
//
//   byte 0     'k'
//   byte 1     'P' for PRG, 'C' for CHR
//   bytes 2-4  block number within the area (offset / 256), little-endian
//   bytes 5-6  the image's seed, little-endian
//   byte 7     0xFF
//
// The rest of a block is pseudo-random, derived from seed, area and block.
// Byte 7 is 0xFF in every block, so that a board test can write any value
// to a discrete board's latch there without a bus conflict (value AND 0xFF =
// value). Mapper scripts must not count on it: a real game holds anything
// there, and the mapper tests clear it to make sure they do not.
//
// The last 8 KiB of PRG, which is what the cartridge table's key is taken
// from and what every board shows at $E000 after power-on except the 32 KiB
// switchers, is a plausible bank: a reset routine at $E010, an RTI at $E020
// and the NMI, reset and IRQ vectors at $FFFA-$FFFF pointing at them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/board.h"

namespace sim {

struct SyntheticCartSpec {
    int mapper = 0;
    size_t prg_bytes = 32 * 1024;  // a non-zero multiple of 16 KiB, at most 32 MiB, or 8, 24, 40, 56 KiB
    size_t chr_bytes = 8 * 1024;   // a multiple of 8 KiB (0: CHR RAM), at most 32 MiB
    bool battery = false;
    CartImage::Mirroring mirroring = CartImage::Mirroring::Horizontal;
    uint16_t seed = 1;
};

// False with a user-readable reason when the request cannot be written as an
// image: an NES 2.0 one where the mapper or a size needs it, else iNES 1.0.
bool check_synthetic_cart_spec(const SyntheticCartSpec& spec, std::string& error);

// The whole ".nes" file: header, PRG, CHR. Empty when the request fails
// check_synthetic_cart_spec.
std::vector<uint8_t> make_synthetic_cart(const SyntheticCartSpec& spec);

struct BlockSignature {
    bool chr = false;
    uint32_t block = 0;  // offset within PRG or CHR, divided by 256
    uint16_t seed = 0;
};

// Decodes the signature at the start of a block (at least 8 bytes). False
// when the bytes are not a signature.
bool read_block_signature(const uint8_t* bytes, BlockSignature& out);

}  // namespace sim
