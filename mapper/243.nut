// Sachen SA-020A (iNES mapper 243): the eight-register chip marked
// "74LS374N", wired for more CHR than on the SA-015 boards of mapper 150.
// Written from the public wiki pages on iNES Mapper 243 and the Sachen
// 74LS374N pinout.
//
//   R2 bit 0    CHR A13
//   R4 bit 0    CHR A14
//   R5 bits 0-1 the 32 KiB PRG bank at $8000-$FFFF (128 KiB)
//   R6 bits 0-1 CHR A15-A16: with R2 and R4, the 8 KiB CHR bank (128 KiB)
//   R7          mirroring, left alone

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Sachen SA-020A";
const CHR_LARGEST = 0x20000;
// CHR A13 in R2, A14 in R4, A15-A16 in R6
CHR_FIELDS <- [[2, 0, 1], [4, 1, 1], [6, 2, 3]];

include("lib/sachen_74ls374n.nut");
