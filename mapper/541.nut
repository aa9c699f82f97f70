// LittleCom's 160-in-1 multicart (NES 2.0 mapper 541), sold in Korea as
// the 64-in-1 for Game Station. Written from the public wiki page on NES
// 2.0 Mapper 541.
//
// An address latch at $C000-$FFFF (writes to $8000-$BFFF do nothing):
// address bits 2-7 are the 16 KiB PRG bank, bit 1 set makes it NROM-128,
// clear NROM-256 with bank bit 0 from CPU A14; bit 0 is mirroring. Up to
// 1 MiB of PRG; CHR is 8 KiB of RAM; no save RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0],
    ram = []
};

const BOARD = "LittleCom 160-in-1 (mapper 541)";
const LATCH = 0xC000;

include("lib/sizes.nut");

// NROM-256: one write per 32 KiB bank, whose 16 KiB bank number (twice the
// 32 KiB one) sits at address bits 2-7.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, LATCH | bank << 3, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
