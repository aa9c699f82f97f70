// Namco 3425 board (iNES mapper 95): the Namco 108 with its CHR A15 output
// driving the nametable RAM's A10 (R0 bit 5 for $2000-$27FF, R1 bit 5 for
// $2800-$2FFF), so 32 KiB of CHR. Written from the public wiki pages on
// iNES Mapper 206 and the Namcot 108 family pinout.
//
// The chip sees CPU A14, A13 and A0: its registers are at $8000-$9FFF only,
// even addresses selecting R0-R7, odd ones loading the selected one (6 bits).
// R6/R7 are 8 KiB PRG banks at $8000/$A000 (128 KiB); $C000-$FFFF is the
// last 16 KiB. No IRQ, no save RAM, no bus conflicts. CHR bank numbers here
// stay below 32, so bit 5 is clear and only the nametables follow.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "Namco 3425";
const CHR_LARGEST = 0x8000;

include("lib/namco_108.nut");
