// Color Dreams (iNES mapper 11): discrete latch for PRG and CHR.
//
// Written from the public wiki pages on Color Dreams (iNES Mapper 011) and on
// bus conflicts.
//
// A 74LS377 latch: bits 0-1 select the 32 KiB PRG bank at $8000-$FFFF (128
// KiB), bits 4-7 the 8 KiB CHR bank at PPU $0000 (128 KiB). Bits 2-3 drive
// the lockout defeat's charge pump on the original boards and are written
// 0. Mirroring is set by solder pads.
//
// Bus conflicts. The latch answers a write anywhere in $8000-$FFFF, but the
// PRG ROM drives the data bus during that write as well, so the latch gets
// the written value ANDed with the ROM byte at the address. A 0 bit written
// stays 0 whatever the ROM holds; a 1 bit survives only where the ROM byte
// has that bit set. So every value goes to an address whose ROM byte has all
// of its bits set: the value itself (what a game's table of bank numbers
// holds), 0xFF, or any byte in between. The script looks for one with
// cpu_peek, since no address holds the same byte on every cartridge.
//
// The whole 32 KiB at $8000-$FFFF is the PRG bank that the last write
// selected, so what lies under the next write changes with every PRG switch.
// What the script learns of a bank is kept for the next write from it, and
// the bank mapped is searched a piece at a time, up to the first byte that
// serves. At the start of a job the bank mapped is whatever power-on or the
// last job left, unknown until the first write.
//
// A PRG switch writes 0 in the CHR bits, a CHR switch 0 in the PRG bits:
// the other half means nothing to the bank being read, and 0s ask nothing
// of the ROM byte. So after the first CHR switch the rest are written from
// PRG bank 0, whose bytes are learnt once for all of them.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Color Dreams";
const PRG_LARGEST = 0x20000;
const CHR_LARGEST = 0x20000;
const PRG_SHIFT = 0;
const PRG_MASK = 0x03;
const CHR_SHIFT = 4;

include("lib/latch_32k.nut");
