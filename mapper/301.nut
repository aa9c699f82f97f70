// BMC-8157 (NES 2.0 mapper 301): the GG1 multicarts. Written from the
// public wiki page on NES 2.0 Mapper 301.
//
// A write anywhere in $8000-$FFFF latches its address (no bus conflicts):
// A4-A2 the 16 KiB bank at $8000, A6-A5 the 128 KiB outer bank, A8 the
// 512 KiB one. A9 and A7 pick what $C000 shows; with both clear it is bank 0
// of the outer bank, whichever of the two the page's drawing makes the high
// bit, so every bank is read through $8000: one write per 16 KiB, up to
// 1 MiB. CHR is 8 KiB of RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0],
    ram = []
};

const BOARD = "BMC-8157 multicart (mapper 301)";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000 | (bank >> 5) << 8 | ((bank >> 3) & 3) << 5 | (bank & 7) << 2, 0);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
