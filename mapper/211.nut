// J.Y. Company ASIC images catalogued as iNES mapper 211 (Donkey Kong
// Country 4, Tiny Toon Adventures 6): no separate board exists; these are
// mapper 209 carts, and banking and this dump are the same.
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
