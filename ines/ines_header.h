// The 16-byte header in front of a ".nes" image, iNES 1.0 and NES 2.0:
// reading it into sizes, mapper and mirroring, and writing one. Every reader
// of a header in the program comes here and says how strict it is, so that
// the layouts are decoded one way and only the policies differ.
#pragma once

#include <cstdint>

namespace ines {

constexpr int kHeaderSize = 16;
constexpr int64_t kTrainerSize = 512;
constexpr int64_t kPrgUnit = 16384;
constexpr int64_t kChrUnit = 8192;

// NES 2.0's exponent form gives a size as 2^E * (2M + 1) bytes; E runs to 63,
// but nothing past 2^40 bytes is a ROM, and larger ones would overflow.
constexpr int kLargestExponent = 40;

// Mapper numbers past 255 exist only in the NES 2.0 layout.
constexpr int kLargestInesMapper = 255;

enum class Mirroring { Horizontal, Vertical, FourScreen };

// Whether a size in NES 2.0's exponent form is taken. No cartridge chip has
// such a size, so the readers that work on cartridges refuse it; those that
// only report or simulate an image take it.
enum class ExponentSizes { Refuse, Accept };

// Old header writers put their name ("DiskDude!" and others) in bytes 7-15,
// where iNES keeps the mapper's high nibble. How much a reader trusts byte 7:
//  - Always: it is the high nibble.
//  - UnlessDumperText: not when bytes 7-15 of an iNES 1.0 header spell
//    "DiskDude!".
//  - OnlyInKnownLayout: only in an NES 2.0 header, or an iNES 1.0 one whose
//    layout bits and bytes 12-15 are clear; anything else is text.
enum class MapperHighNibble { Always, UnlessDumperText, OnlyInKnownLayout };

struct ReadPolicy {
    ExponentSizes exponentSizes = ExponentSizes::Refuse;
    MapperHighNibble highNibble = MapperHighNibble::Always;
};

// One ROM area as the header gives it. `bytes` is -1 when the exponent form
// goes past 2^kLargestExponent.
struct RomArea {
    int64_t bytes = 0;
    bool exponentForm = false;
    bool pastLargestExponent() const { return bytes < 0; }
};

// The RAM on the board as an NES 2.0 header gives it in bytes 10 and 11,
// each as a shift count (64 << n bytes, 0 for none); all 0 in iNES 1.0.
struct RamSizes {
    int32_t prgRam = 0;    // volatile work RAM
    int32_t prgNvram = 0;  // battery-backed RAM
    int32_t chrRam = 0;
    int32_t chrNvram = 0;
};

struct Header {
    bool nes2 = false;
    int mapper = 0;     // 0-4095
    int submapper = 0;  // 0-15; 0 in an iNES 1.0 header
    RomArea prg;
    RomArea chr;
    int64_t trainerSize = 0;  // flags 6 bit 2: 512 bytes before PRG
    bool battery = false;
    RamSizes ram;
    Mirroring mirroring = Mirroring::Horizontal;
    uint8_t flags6 = 0;
    int64_t romOffset() const { return kHeaderSize + trainerSize; }
    // Header, trainer, PRG and CHR; meaningful only when both sizes are.
    int64_t imageSize() const { return romOffset() + prg.bytes + chr.bytes; }
};

// What is wrong with a header, in the order the reader finds it.
enum class HeaderFault {
    None,
    NotInes,          // fewer than 16 bytes, or no "NES" and 0x1A
    ExponentSize,     // an exponent-form size under ExponentSizes::Refuse
    PastLargestSize,  // an exponent form past 2^kLargestExponent bytes
    NoPrg,            // a PRG size of 0
};

// Reads the first `length` bytes of an image. Every field of `header` is set
// unless the fault is NotInes, so that a caller may look at the sizes of a
// header it refuses.
HeaderFault read_header(const uint8_t* bytes, int64_t length, const ReadPolicy& policy, Header& header);

// True when the bytes start with "NES" and 0x1A.
bool has_signature(const uint8_t* bytes, int64_t length);

// Byte 7's bits 2-3 are 10.
bool is_nes2(const uint8_t* header);

int mapper_of(const uint8_t* header, MapperHighNibble highNibble);
RamSizes ram_sizes(const uint8_t* header);
int submapper_of(const uint8_t* header);
Mirroring mirroring_of(uint8_t flags6);

// Writing. An iNES 1.0 header holds the signature, the unit counts, the
// mapper's two nibbles and the mirroring bits, everything else zero.
void write_ines_header(uint8_t* header, int64_t prgSize, int64_t chrSize, int mapper, Mirroring mirroring);

// What an NES 2.0 header says beyond the iNES one. Zero sizes are left out.
struct Nes2Extras {
    int32_t prgRamSize = 0;    // volatile work RAM, bytes
    int32_t prgNvramSize = 0;  // battery-backed RAM, bytes
    bool battery = false;
    int32_t submapper = 0;  // 0-15, header byte 8 bits 4-7
};

// The NES 2.0 layout: the identifier bits in byte 7, the mapper's bits 8-11
// and the submapper in byte 8, the unit counts' high nibbles in byte 9, the
// battery bit, the RAM sizes as shift counts and 8 KiB of CHR RAM when the
// image has no CHR ROM (an NES 2.0 reader takes a zero there at its word).
// NTSC timing. A size that is not a whole number of units is written in the
// exponent form.
void write_nes2_header(uint8_t* header, int64_t prgSize, int64_t chrSize, int mapper, Mirroring mirroring,
                       const Nes2Extras& extras);

// The size byte of NES 2.0's exponent form, 2^E * (2M + 1) bytes with E in
// bits 7-2 and M in bits 1-0; false for a size that form cannot give.
bool exponent_form(int64_t size, uint8_t& byte);

// The NES 2.0 shift count of a RAM size: 0 for none, else the smallest n
// with 64 << n at least the size (at most 15).
uint8_t nes2_size_shift(int32_t bytes);

}  // namespace ines
