// NROM/CNROM multicarts (iNES mapper 58): 21-in-1, 68-in-1, 86-in-1 and
// the like. Written from the public wiki page on iNES Mapper 058.
//
// Discrete logic latches the address of a write to $8000-$FFFF (the value
// does not matter, so there are no bus conflicts): A2-A0 are PRG A16-A14,
// A5-A3 CHR A15-A13, A6 the PRG mode (0: 32 KiB bank A2-A1 at $8000; 1: the
// 16 KiB bank A2-A0 at $8000 and again at $C000), A7 the mirroring. Up to
// 128 KiB PRG and 64 KiB CHR; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Mapper 58 multicart";
const PRG_16K_WRITE = 0x8040;
const PRG_32K_WRITE = 0x8000;
const PRG_32K_SHIFT = 1;
const CHR_SHIFT = 3;

include("lib/address_latch_multicart.nut");
