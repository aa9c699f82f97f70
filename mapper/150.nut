// Sachen SA-015 and SA-630 (iNES mapper 150): the eight-register chip marked
// "74LS374N".
// Written from the public wiki pages on iNES Mapper 150 and the Sachen
// 74LS374N pinout.
//
//   R4 bit 0    CHR A15
//   R5 bits 0-1 the 32 KiB PRG bank at $8000-$FFFF (128 KiB)
//   R6 bits 0-1 CHR A13-A14: with R4, the 8 KiB CHR bank (64 KiB)
//   R7          mirroring, left alone
//
// A solder pad on some boards ties the chip's D2 to +5 V, so every write
// arrives with bit 2 set. The registers used here are R4-R6, whose numbers
// have bit 2 set already, and their data bits are 0-1: both kinds of board
// take the same writes the same way.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Sachen SA-015";
const CHR_LARGEST = 0x10000;
CHR_FIELDS <- [[4, 2, 1], [6, 0, 3]];  // CHR A15 in R4, A13-A14 in R6

include("lib/sachen_74ls374n.nut");
