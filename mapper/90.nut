// J.Y. Company ASIC with ROM nametables and extended mirroring held off by a
// jumper (iNES mapper 90): Tekken 2, Super Mario World, Contra Spirits, the
// 1998 Super 45-in-1. The jumper touches only nametables, so banking and this
// dump are those of mapper 209.
//
// Written from the public wiki page on the J.Y. Company ASIC (iNES Mappers
// 035, 090, 209 and 211).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    ram = []
};

include("lib/jy_asic.nut");
