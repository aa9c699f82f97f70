// Namco 108 family boards without extra wiring (iNES mapper 206): Namco
// 3401-3417 and the other 34xx boards, NES DxROM (DEROM, DRROM), Tengen
// boards with the MIMIC-1. Written from the public wiki pages on iNES Mapper
// 206 and the Namcot 108 family pinout.
//
// The chip sees CPU A14, A13 and A0: its registers are at $8000-$9FFF only,
// even addresses selecting R0-R7, odd ones loading the selected one (6 bits).
// R6/R7 are 8 KiB PRG banks at $8000/$A000 (128 KiB); $C000-$FFFF is the
// last 16 KiB. No IRQ, no save RAM, wired mirroring (four-screen on DRROM),
// no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Namco 108";
const CHR_LARGEST = 0x10000;

include("lib/namco_108.nut");
