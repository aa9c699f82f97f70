// The 970630C and KN-35A multicarts (NES 2.0 mapper 380, submappers 0 and
// 1), such as the 1200-in-1. Written from the public wiki page on NES 2.0
// Mapper 380.
//
// One address latch at $8000-$FFFF (the value does not matter, so no bus
// conflicts): A6-A2 PRG A18-A14, A9 set with A0 clear the 32 KiB mode
// (NROM-256) in which both submappers read the same. A8 stays clear: on the
// 970630C it would put the menu's solder pads on PRG A3-A0. CHR is 8 KiB of
// RAM; no save RAM. Up to 512 KiB of PRG.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0],
    ram = []
};

const BOARD = "970630C multicart (mapper 380)";
const NROM_256 = 0x8200;

include("lib/sizes.nut");

// One write per 32 KiB bank: PRG A18-A15 are A6-A3.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, NROM_256 | bank << 3, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}
