// The 16-byte iNES header that a dump writes in front of its image, and the
// few header fields a flash reads back.
#pragma once

#include "ines/ines_header.h"

#include <cstdint>

// The jobs work on cartridges: a header that a flash reads must give sizes
// a chip can have (no exponent form), and "DiskDude!" in bytes 7-15 is text,
// not the mapper's high nibble.
constexpr ines::ReadPolicy kJobHeaderPolicy{ines::ExponentSizes::Refuse,
                                            ines::MapperHighNibble::UnlessDumperText};

constexpr int kInesHeaderSize = ines::kHeaderSize;

// Signature, PRG size in 16 KiB units, CHR size in 8 KiB units, the mapper's
// two nibbles and the mirroring bits; everything else zero. No battery bit
// and no trainer: the header says what was read, nothing more.
void fill_ines_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring);

// True when the bytes start with "NES" and 0x1A.
bool has_ines_signature(const uint8_t* bytes, int64_t length);

// True when bytes 7's bits 2-3 mark the NES 2.0 layout.
bool is_nes2_header(const uint8_t* header);

// (byte 7 AND 0xF0) OR (byte 6 >> 4), and in an NES 2.0 header the bits
// 8-11 from byte 8: 0 to 4095.
int ines_mapper(const uint8_t* header);

// The NES 2.0 submapper (byte 8 bits 4-7); 0 in an iNES 1.0 header.
int ines_submapper(const uint8_t* header);

// Where a flash finds the ROM in a ".nes" file: after the header and a
// trainer (flags 6 bit 2), PRG then CHR. The trainer is console RAM for
// copier hardware, not part of the cartridge.
struct InesImageLayout {
    int32_t trainerSize = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t romOffset() const { return 16 + trainerSize; }
    int64_t fileSize() const { return int64_t{romOffset()} + prgSize + chrSize; }
};

// The layout that an iNES or NES 2.0 header announces, the NES 2.0 high
// size bits included. False for bytes that are not such a header, for sizes
// in NES 2.0's exponent form (no cartridge chip has such a size) and for a
// header without PRG.
bool read_ines_layout(const uint8_t* header, int64_t length, InesImageLayout& layout);

// What an NES 2.0 header says beyond the iNES one.
using Nes2Extras = ines::Nes2Extras;

// Mapper numbers past 255 exist only in the NES 2.0 layout (byte 8 holds
// bits 8-11).
constexpr int kLargestInesMapper = ines::kLargestInesMapper;

// The NES 2.0 layout of the same header: the identifier bits in byte 7, the
// mapper's bits 8-11 in byte 8, the battery bit, the RAM sizes as shift counts (rounded up to a power of two)
// and 8 KiB of CHR RAM when the image has no CHR ROM, since an NES 2.0
// reader takes a zero there at its word. NTSC timing.
void fill_nes2_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring,
                      const Nes2Extras& extras);

using ines::nes2_size_shift;
