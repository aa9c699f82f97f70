// Bandai's discrete board of iNES mapper 70: Family Trainer, Kamen Rider
// Club, Space Shadow. Written from the public wiki pages on iNES Mapper 070
// and on bus conflicts.
//
// One latch in $8000-$FFFF: bits 4-7 the 16 KiB PRG bank at $8000 (256 KiB),
// bits 0-3 the 8 KiB CHR bank (128 KiB). $C000-$FFFF holds the last PRG
// bank. Mirroring is soldered; no RAM.
//
// Bus conflicts: the latch gets the written value ANDed with the ROM byte
// at the address, so every value goes where the ROM byte has all of its
// bits set, found with cpu_peek. The writes go to the fixed last bank,
// whose bytes are looked at once, as far as a search needs, and serve every
// switch. A PRG switch writes 0 in the CHR bits and a CHR switch 0 in the
// PRG bits: the other half means nothing to the bank being read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Mapper 70";
const PRG_LARGEST = 0x40000;
const PRG_SHIFT = 4;
const CHR_SHIFT = 0;
const PRG_EXTRA = 0x00;

include("lib/prg_chr_latch.nut");
