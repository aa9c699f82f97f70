// Namco 3433 and 3443 boards (iNES mapper 88): the Namco 108 with PPU A12
// wired straight to CHR A16, for 128 KiB of CHR. Written from the public
// wiki pages on iNES Mapper 088, iNES Mapper 206 and the Namcot 108 family
// pinout.
//
// The chip sees CPU A14, A13 and A0: its registers are at $8000-$9FFF only,
// even addresses selecting R0-R7, odd ones loading the selected one (6 bits).
// R6/R7 are 8 KiB PRG banks at $8000/$A000 (128 KiB); $C000-$FFFF is the
// last 16 KiB. No IRQ, no save RAM, wired mirroring, no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Namco 3433";

include("lib/namco_3433.nut");
