// Jaleco and Konami discrete boards with a 74x139 and a 74x74 (iNES mapper
// 87). Written from the public wiki pages on iNES Mapper 087 and iNES
// Mapper 101.
//
// PRG is 16 or 32 KiB, unbanked, as on NROM. A latch anywhere in
// $6000-$7FFF selects the 8 KiB CHR bank, with the two bits swapped: D0 is
// the high bank bit, D1 the low one. No ROM answers at $6000, so unlike
// CNROM there is no bus conflict to work around, and there is no save RAM
// for the write to disturb.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0, 0x2000, 0x4000, 0x8000],
    ram = []
};

const LATCH = 0x6000;

const BOARD = "74x139/74 board";

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000, 0x8000]);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, LATCH, (bank & 1) << 1 | (bank >> 1) & 1);
        ppu_read(d, 0x0000, 0x2000);
    }
}
