// VRC6 boards of iNES mapper 24 (VRC6a, 351951): A0 and A1 reach the chip
// as they are. Written from the public wiki pages on the VRC6 and on iNES
// Mappers 024 and 026.
//
// The chip decodes A15-A12 and the two low lines:
//   $8000  16 KiB PRG bank at $8000 (4 bits)
//   $C000  8 KiB PRG bank at $C000 (5 bits); $E000-$FFFF is the last bank
//   $B003  bits 0-1 PPU banking mode (0: eight 1 KiB CHR banks), 2-3
//          mirroring, 4-5 nametable and 2 KiB bank details, 7 PRG RAM enable
//   $D000-$D003, $E000-$E003  CHR registers 0-7, 8 bits
//   $9000-$B002 sound, $F000-$F002 IRQ counter (left alone)
// 8 KiB of PRG RAM at $6000, battery-backed on some boards. No bus
// conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const BOARD = "VRC6";

include("lib/sizes.nut");

NUMBER_ON_BUS <- [0, 0x1, 0x2, 0x3];

include("lib/vrc6.nut");
