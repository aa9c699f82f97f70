// BMC-60311C multicarts (NES 2.0 mapper 289): Super HiK 17-in-1, 1995
// Champion Cassette 1200-in-1, Super 76-in-1. Written from the public wiki
// page on NES 2.0 Mapper 289.
//
// Two registers at $6000-$7FFF told apart by A0: $6000 = 1 is the NROM-256
// mode, $6001 bits 1-2 PRG A15-A16 and bits 3-6 PRG A17-A20. One write per
// 32 KiB bank, up to 2 MiB; CHR is 8 KiB of RAM. No bus conflicts are
// documented. The page says nothing of submapper 1, so only submapper 0 is
// offered.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0],
    ram = [],
    submapper = 0
};

const BOARD = "BMC-60311C multicart (mapper 289)";
const MODE = 0x6000;
const OUTER = 0x6001;
const NROM_256 = 0x01;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, MODE, NROM_256, OUTER, 0);
        else
            cpu_write(d, OUTER, bank << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
