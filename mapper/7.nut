// AxROM (iNES mapper 7): AMROM, ANROM, AN1ROM, AOROM; 74HC161 latch.
//
// Written from the public wiki pages on AxROM and on bus conflicts.
//
// Latch bits 0-2 select the 32 KiB PRG bank at $8000-$FFFF (AN1ROM 64 KiB,
// AMROM/ANROM 128 KiB, AOROM up to 256 KiB); bit 3 is taken along for the
// 512 KiB the mapper allows. Bit 4 picks the nametable page shown on all
// four screens. CHR is 8 KiB RAM; should a board carry CHR ROM, it is
// unbanked.
//
// ANROM and AN1ROM take the ROM off the bus during writes; AMROM does not,
// and AOROM only with mask ROMs that have a positive chip enable on R/W.
// Writing as if every board had bus conflicts suits them all.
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
// The nametable page means nothing to a dump: bit 4 is written 0, which
// asks nothing of the ROM byte.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "AxROM";
const PRG_LARGEST = 0x80000;
const CHR_LARGEST = 0x2000;
const PRG_SHIFT = 0;
const PRG_MASK = 0x0F;
const CHR_SHIFT = 0;

include("lib/latch_32k.nut");
