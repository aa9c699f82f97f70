// Super HiK 300-in-1 multicarts (iNES mapper 212). Written from the public
// wiki page on iNES Mapper 212.
//
// Discrete logic latches the address of a write to $8000-$FFFF (the value
// does not matter, so there are no bus conflicts): A2-A0 are PRG A16-A14 and
// CHR A15-A13 together, A3 the mirroring, A14 the PRG layout (0: 16 KiB bank
// at $8000 and again at $C000; 1: 32 KiB bank A2-A1 at $8000). Up to
// 128 KiB PRG and 64 KiB CHR; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Super HiK 300-in-1";
const PRG_16K_WRITE = 0x8000;
const PRG_32K_WRITE = 0xC000;
const PRG_32K_SHIFT = 1;
const CHR_SHIFT = 0;

include("lib/address_latch_multicart.nut");
