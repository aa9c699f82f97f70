// BMC-T3H53 / BMC-D1038 multicarts (iNES mapper 59). Written from the public
// wiki page on iNES Mapper 059.
//
// Discrete logic latches the address of a write to $8000-$FFFF (the value
// does not matter, so there are no bus conflicts): A2-A0 the 8 KiB CHR bank,
// A3 the mirroring, A6-A4 the 16 KiB PRG bank, A7 the PRG mode (0: 32 KiB,
// A4 from CPU A14; 1: 16 KiB at $8000 and again at $C000), A8 shows the menu
// jumper instead of PRG, A9 locks the latch until reset. The script keeps
// A8 and A9 clear. Up to 128 KiB PRG and 64 KiB CHR; no RAM.
//
// A menu that has locked the latch leaves it so until the cartridge is
// powered again: then every bank reads the same and the two dumps of the
// job agree on a wrong image, so the lock is named here for whoever
// compares checksums.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Mapper 59 multicart";
const PRG_16K_WRITE = 0x8080;
const PRG_32K_WRITE = 0x8000;
const PRG_32K_SHIFT = 5;
const CHR_SHIFT = 0;

include("lib/address_latch_multicart.nut");
