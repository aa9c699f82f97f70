// BMC-NTD-03 (NES 2.0 mapper 290): the Asder 20-in-1. Written from the
// public wiki page on NES 2.0 Mapper 290.
//
// A write anywhere in $8000-$FFFF latches its address; the data does not
// matter, so there are no bus conflicts. A14-A11: the 32 KiB PRG bank (A7
// clear); A9-A8 and A2-A0: the 8 KiB CHR bank. One write per bank, up to
// 512 KiB of PRG and 256 KiB of CHR; no RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "BMC-NTD-03 multicart (mapper 290)";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x8000 | bank << 11, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The CHR bank's high bits on A9-A8, its low bits on A2-A0; PRG bank 0.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000 | (bank >> 3) << 8 | (bank & 7), 0);
        ppu_read(d, 0x0000, 0x2000);
    }
}
