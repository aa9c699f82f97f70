// J.Y. Company ASIC, standard wiring (iNES mapper 209): Shin Samurai
// Spirits 2, Mike Tyson's Punch-Out!! and the other later single-game carts,
// with a 512 KiB outer PRG bank.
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
