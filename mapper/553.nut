// Sachen's 3013 board (NES 2.0 mapper 553): Dong Dongnao 1, the Chinese
// original of The Penguin and Seal. Written from the public wiki page on
// NES 2.0 Mapper 553.
//
// NROM-128, except that $8000-$BFFF reads $3A instead of mirroring the
// 16 KiB at $C000: the PRG is read there. No registers, no RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000],
    chr = [0x2000],
    ram = []
};

const BOARD = "Sachen 3013 (mapper 553)";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    cpu_read(d, 0xC000, 0x4000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    ppu_read(d, 0x0000, 0x2000);
}
