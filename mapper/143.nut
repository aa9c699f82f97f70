// Sachen TCA-01 (iNES mapper 143): Dancing Blocks, Magical Mathematics.
// Written from the public wiki page on iNES Mapper 143.
//
// NROM with a protection check: reads of $4100-$5FFF with A8 set answer the
// inverse of A5-A0, which a dump does not need. 16 or 32 KiB of PRG at
// $8000 (16 KiB shows twice), 8 KiB of CHR; no registers, no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0x2000],
    ram = []
};

const BOARD = "Sachen TCA-01";

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");

// $C000-$FFFF holds the whole PRG on both sizes' boards.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
