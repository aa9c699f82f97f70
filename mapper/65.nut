// Irem H3001 (iNES mapper 65): Daiku no Gen San 2, Kaiketsu Yanchamaru 3,
// Spartan X 2. Written from the public wiki page on iNES Mapper 065.
//
// Registers in $8000-$BFFF, decoded with mask $F007:
//   $8000  8 KiB PRG bank at $8000 in layout 0 (at $C000 in layout 1)
//   $9000  bit 7 the PRG layout
//   $A000  8 KiB PRG bank at $A000
//   $B000-$B007  1 KiB CHR banks at PPU $0000-$1C00
// In layout 0 $C000 and $E000 hold the last two banks. $9001 (mirroring)
// and the IRQ registers at $9003-$9006 are left alone. Up to 256 KiB PRG
// and 256 KiB CHR; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Irem H3001";

include("lib/irem_g101.nut");
