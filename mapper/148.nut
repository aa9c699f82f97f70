// Tengen 800008 and Sachen SA-008-A (iNES mapper 148): the NINA-03/06
// register moved into $8000-$FFFF.
//
// Written from the public wiki pages on iNES Mapper 148, iNES Mapper 079 and
// bus conflicts.
//
// One latch: bit 3 selects the 32 KiB PRG bank at $8000-$FFFF, bits 0-2 the
// 8 KiB CHR bank at PPU $0000; 64 KiB of PRG and 64 KiB of CHR at most.
// Mirroring is soldered; there is no save RAM. The Tengen board takes the
// latch anywhere in $8000-$FFFF, the Sachen board only in $8000-$9FFF, so
// every write goes there.
//
// Bus conflicts. The PRG ROM drives the data bus during the write as well, so
// the latch gets the written value ANDed with the ROM byte at the address. A
// 0 bit written stays 0 whatever the ROM holds; a 1 bit survives only where
// the ROM byte has that bit set. So every value goes to an address whose ROM
// byte has all of its bits set: the value itself, 0xFF, or any byte in
// between. The script looks for one with cpu_peek, since no address holds
// the same byte on every cartridge.
//
// The whole 32 KiB at $8000-$FFFF is the PRG bank that the last write
// selected, so what lies under the next write changes with every PRG switch.
// What the script learns of a bank is kept for the next write from it, and
// the bank mapped is searched a piece at a time, up to the first byte that
// serves. At the start of a job the bank mapped is whatever power-on or the
// last job left, unknown until the first write.
//
// A PRG switch writes 0 in the CHR bits, a CHR switch 0 in the PRG bit: the
// other half means nothing to the bank being read, and 0s ask nothing of the
// ROM byte. So after the first CHR switch the rest are written from PRG bank
// 0, whose bytes are learnt once for all of them.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Tengen 800008 / Sachen SA-008-A";
const PRG_LARGEST = 0x10000;
const CHR_LARGEST = 0x10000;
const PRG_SHIFT = 3;
const PRG_MASK = 0x01;
const CHR_SHIFT = 0;
LATCH_END <- 0xA000;  // the Sachen board decodes A15-A13

include("lib/latch_32k.nut");
