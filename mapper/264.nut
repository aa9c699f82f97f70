// UNL-YOKO (NES 2.0 mapper 264): Yoko Soft's Mortal Kombat II/V Pro and
// Master Fighter VI'. Written from the public wiki page on NES 2.0 Mapper
// 264.
//
// Registers mirrored across $8000-$FFFF (mask $8C17), no bus conflicts.
// PRG mode 1 ($8400 bits 3-4 = 01) shows one 32 KiB bank, $8000 bits 1-3:
// one write per bank, up to 256 KiB. CHR: four 2 KiB banks at $8C10, $8C11,
// $8C16 and $8C17, four writes per 8 KiB, up to 512 KiB. No RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "YOKO board (mapper 264)";
const OUTER = 0x8000;
const MODE = 0x8400;
const PRG_32K = 0x08;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, MODE, PRG_32K, OUTER, 0);
        else
            cpu_write(d, OUTER, bank << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        cpu_write(d, 0x8C10, bank, 0x8C11, bank + 1, 0x8C16, bank + 2, 0x8C17, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
