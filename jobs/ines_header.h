// The 16-byte iNES header that a dump writes in front of its image, and the
// few header fields a flash reads back.
#pragma once

#include <cstdint>

constexpr int kInesHeaderSize = 16;

// Signature, PRG size in 16 KiB units, CHR size in 8 KiB units, the mapper's
// two nibbles and the mirroring bits; everything else zero. No battery bit
// and no trainer: the header says what was read, nothing more.
void fill_ines_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring);

// True when the bytes start with "NES" and 0x1A.
bool has_ines_signature(const uint8_t* bytes, int64_t length);

// (byte 7 AND 0xF0) OR (byte 6 >> 4): the mapper number as old tools wrote it.
int ines_mapper(const uint8_t* header);

// The PRG and CHR sizes that bytes 4 and 5 announce.
int32_t ines_prg_size(const uint8_t* header);
int32_t ines_chr_size(const uint8_t* header);

// What an NES 2.0 header says beyond the iNES one. Zero sizes are left out.
struct Nes2Extras {
    int32_t prgRamSize = 0;    // volatile work RAM, bytes
    int32_t prgNvramSize = 0;  // battery-backed RAM, bytes
    bool battery = false;
};

// Mapper numbers past 255 exist only in the NES 2.0 layout (byte 8 holds
// bits 8-11).
constexpr int kLargestInesMapper = 255;

// The NES 2.0 layout of the same header: the identifier bits in byte 7, the
// mapper's bits 8-11 in byte 8, the battery bit, the RAM sizes as shift counts (rounded up to a power of two)
// and 8 KiB of CHR RAM when the image has no CHR ROM, since an NES 2.0
// reader takes a zero there at its word. NTSC timing, no submapper.
void fill_nes2_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring,
                      const Nes2Extras& extras);

// The NES 2.0 shift count of a RAM size: 0 for none, else the smallest n
// with 64 << n at least the size (at most 15).
uint8_t nes2_size_shift(int32_t bytes);
