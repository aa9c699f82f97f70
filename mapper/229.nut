// BMC 31-in-1 (iNES mapper 229). Written from the public wiki page on iNES
// Mapper 229.
//
// A write to $8000-$FFFF latches A5-A0 (mask $803F; the data is not used,
// so no bus conflicts): A4-A0 are at once the 16 KiB PRG bank, shown at
// $8000 and again at $C000, and the 8 KiB CHR bank; A5 the mirroring. With
// A4-A0 all 0 the board shows 32 KiB, banks 0 and 1. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Mapper 229 (BMC 31-in-1)";

include("lib/sizes.nut");

// Bank 0 brings banks 0 and 1 in one read; then one write per 16 KiB.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    cpu_write(d, 0x8000, 0);
    cpu_read(d, 0x8000, 0x8000);
    for (local bank = 2; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000 | bank, 0);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// One write per 8 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000 | bank, 0);
        ppu_read(d, 0x0000, 0x2000);
    }
}
