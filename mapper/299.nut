// The TXC 6-in-1 MGC-023, board BMC-11160 (NES 2.0 mapper 299). Written
// from the public wiki page on NES 2.0 Mapper 299.
//
// One data latch at $8000-$FFFF: bits 4-5 the 32 KiB PRG bank and the outer
// 32 KiB of CHR, bits 0-1 the 8 KiB CHR bank within it, bit 7 mirroring. Up
// to 128 KiB PRG and 128 KiB CHR; no RAM. The documentation names no bus
// conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "BMC-11160 multicart (mapper 299)";
const LATCH = 0x8000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, LATCH, bank << 4);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// CHR bank bits 2-3 are the PRG bank's bits, 0-1 the inner bank.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, LATCH, (bank >> 2) << 4 | (bank & 3));
        ppu_read(d, 0x0000, 0x2000);
    }
}
