// J.Y. Company ASIC with 8 KiB of WRAM at $6000 (iNES mapper 35): the
// mapper 209 chip and banking, plus the RAM, which $D000 bit 7 clear maps at
// $6000-$7FFF (set, $6000 shows PRG ROM instead).
//
// Written from the public wiki page on the J.Y. Company ASIC (iNES Mappers
// 035, 090, 209 and 211).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    ram = [0x2000]
};

include("lib/jy_asic.nut");
include("lib/jy_asic_wram.nut");
