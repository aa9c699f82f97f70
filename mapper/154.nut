// Namco 3453 board (iNES mapper 154): the Namco 3433 wiring (PPU A12 to
// CHR A16, 128 KiB of CHR) plus a latch on D6 of every write to
// $8000-$FFFF that picks the single-screen nametable. Written from the
// public wiki pages on iNES Mapper 154, iNES Mapper 088 and iNES Mapper 206.
//
// The chip sees CPU A14, A13 and A0: its registers are at $8000-$9FFF only,
// even addresses selecting R0-R7, odd ones loading the selected one (6 bits).
// R6/R7 are 8 KiB PRG banks at $8000/$A000 (128 KiB); $C000-$FFFF is the
// last 16 KiB. No IRQ, no save RAM, no bus conflicts. Every value written
// here has D6 clear, which only turns the lower nametable on.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Namco 3453";

include("lib/namco_3433.nut");
