// Irem G-101 (iNES mapper 32): Image Fight, Kaiketsu Yanchamaru 2, Major
// League. Written from the public wiki page on iNES Mapper 032.
//
// Registers in $8000-$BFFF, decoded with mask $F007:
//   $8000  PRG bank (5 bits) at $8000 in mode 0 (at $C000 in mode 1)
//   $9000  bit 1 PRG mode, bit 0 mirroring
//   $A000  PRG bank at $A000
//   $B000-$B007  1 KiB CHR banks at PPU $0000-$1C00
// In mode 0 $C000 and $E000 hold the last two banks. Major League's board
// ignores $9000 and stays in mode 0, which is the mode used here. Up to
// 256 KiB PRG and 256 KiB CHR; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Irem G-101";

include("lib/irem_g101.nut");
