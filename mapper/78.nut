// Mapper 78: Irem's Holy Diver (NES 2.0 submapper 3) and Jaleco's Uchuusen
// - Cosmo Carrier (submapper 1). Written from the public wiki pages on iNES
// Mapper 078 and on bus conflicts.
//
// One latch in $8000-$FFFF, CCCC MPPP: PPP the 16 KiB PRG bank at $8000
// (128 KiB), CCCC the 8 KiB CHR bank (128 KiB), M the mirroring, whose
// meaning is all that tells the two boards apart: the dump is the same on
// both. $C000-$FFFF holds the last PRG bank. No RAM.
//
// Bus conflicts: the latch gets the written value ANDed with the ROM byte
// at the address, so every value goes where the ROM byte has all of its
// bits set, found with cpu_peek. The writes go to the fixed last bank,
// whose bytes are looked at once, as far as a search needs, and serve every
// switch. A PRG switch writes 0 in the CHR bits and a CHR switch 0 in the
// PRG bits: the other half means nothing to the bank being read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Mapper 78";
const PRG_LARGEST = 0x20000;
const PRG_SHIFT = 0;
const CHR_SHIFT = 4;
const PRG_EXTRA = 0x00;

include("lib/prg_chr_latch.nut");
