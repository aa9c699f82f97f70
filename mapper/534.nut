// ING-022 multicarts and single games (NES 2.0 mapper 534): Waixing's
// 8-in-1s, Nanjing's Shudu & Wuziqi, Atari Flashback, Intellivision 25-in-1.
// Written from the public wiki page on NES 2.0 Mapper 534 (with 126 and
// 422), and MMC3.
//
// The chip of mapper 422 whose scanline counter takes the inverted $C000
// value, which a dump does not see: lib/tec9719.nut dumps both. Up to 2 MiB
// of PRG in one chip (the two-chip boards of submappers 1 and 2 are not
// offered), CHR ROM up to 512 KiB or CHR RAM, 8 KiB of RAM (battery-backed
// on some).
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = [0x2000],
    submapper = 0
};

const BOARD = "ING-022 (mapper 534)";

include("lib/tec9719.nut");
